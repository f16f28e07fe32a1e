#include "platform/DeferredWork.h"

#include <chrono>

namespace quobble {

void DeferredWork::Add(std::function<void()> work) {
  if (!holding)
    work();
  else if (running)
    queue.insert(queue.begin() + std::ptrdiff_t(added++), std::move(work));
  else
    queue.push_back(std::move(work));
}

bool DeferredWork::Run(double budgetMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (!queue.empty()) {
    // A piece may add more (or clear the scene): it leaves the queue first.
    std::function<void()> work = std::move(queue.front());
    queue.pop_front();
    running = true;
    added = 0;
    work();
    running = false;
    if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs) break;
  }
  return !queue.empty();
}

}  // namespace quobble
