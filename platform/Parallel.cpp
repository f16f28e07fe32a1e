#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace quobble {

void Parallel::For(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next{0};
  auto drain = [&next, count, &work] {
    for (std::size_t i = next++; i < count; i = next++) work(i);
  };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  const unsigned threads = 1;  // a page without shared memory has no threads
#else
  const unsigned threads = std::max(1u, std::min(kMaxThreads, std::thread::hardware_concurrency()));
#endif
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads && t < count; ++t) {
    try {
      helpers.emplace_back(drain);
    } catch (const std::system_error&) {
      break;  // the threads made so far and this one do the rest
    }
  }
  drain();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace quobble
