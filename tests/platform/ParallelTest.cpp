#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/Parallel.h"

namespace quobble {
namespace {

// Every piece runs exactly once, for no pieces, fewer pieces than threads and
// many more, and all are done when For returns.
TEST(ParallelTest, RunsEachPieceOnceAndReturnsWhenAllAreDone) {
  for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(3), std::size_t(1000)}) {
    SCOPED_TRACE(count);
    std::vector<std::atomic<int>> runs(count);
    Parallel::For(count, [&runs](std::size_t i) { ++runs[i]; });
    for (const std::atomic<int>& r : runs) EXPECT_EQ(r.load(), 1);
  }
}

}  // namespace
}  // namespace quobble
