#pragma once
// Independent pieces of work spread over the machine's cores: for start-up
// work that is the same whichever thread does each piece (each writes only
// its own part of the result), so the outcome does not depend on the order.

#include <cstddef>
#include <functional>

namespace quobble {

class Parallel {
 public:
  // This one included. More painted the atlas no faster and kept more memory:
  // each thread's freed scratch memory stays with the process.
  static constexpr unsigned kMaxThreads = 4;

  // Runs work(0) .. work(count - 1), each once, on up to kMaxThreads threads
  // (fewer on a machine with fewer cores; only this one where threads cannot
  // be made), and returns when all are done. `work` must not throw.
  static void For(std::size_t count, const std::function<void(std::size_t)>& work);
};

}  // namespace quobble
