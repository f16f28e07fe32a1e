#include <gtest/gtest.h>

#include <string>

#include "platform/DeferredWork.h"

namespace quobble {
namespace {

TEST(DeferredWork, RunsAtOnceUnlessHeldBack) {
  DeferredWork work;
  std::string done;
  work.Add([&] { done += "a"; });
  EXPECT_EQ(done, "a");
  EXPECT_EQ(work.Pending(), 0u);
  EXPECT_FALSE(work.Run(0.0));

  work.HoldBack();
  work.Add([&] { done += "b"; });
  work.Add([&] { done += "c"; });
  EXPECT_EQ(done, "a");
  EXPECT_EQ(work.Pending(), 2u);
}

// A budget that is used up still runs one piece, so the work always moves
// on; pieces run in order, and a piece may hand over more, which run next,
// as they would have run had nothing been held back.
TEST(DeferredWork, RunsAPieceAtLeastAndInOrderWithinTheBudget) {
  DeferredWork work;
  work.HoldBack();
  std::string done;
  work.Add([&] { done += "1"; });
  work.Add([&] {
    done += "2";
    work.Add([&] { done += "3"; });
    work.Add([&] { done += "4"; });
  });
  work.Add([&] { done += "5"; });
  EXPECT_TRUE(work.Run(0.0));
  EXPECT_EQ(done, "1");
  EXPECT_FALSE(work.Run(1000.0));
  EXPECT_EQ(done, "12345");
}

TEST(DeferredWork, ClearDropsTheQueuedPiecesAndStaysHeldBack) {
  DeferredWork work;
  work.HoldBack();
  int runs = 0;
  work.Add([&] { ++runs; });
  work.Clear();
  EXPECT_FALSE(work.Run(1000.0));
  work.Add([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(work.Run(1000.0));
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace quobble
