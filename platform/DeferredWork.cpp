#include "platform/DeferredWork.h"

#include <chrono>

namespace quobble {

void DeferredWork::Add(std::function<void()> work) {
  if (holding)
    queue.push_back(std::move(work));
  else
    work();
}

bool DeferredWork::Run(double budgetMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (!queue.empty()) {
    // A piece may add more (or clear the scene): it leaves the queue first.
    std::function<void()> work = std::move(queue.front());
    queue.pop_front();
    work();
    if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs) break;
  }
  return !queue.empty();
}

}  // namespace quobble
