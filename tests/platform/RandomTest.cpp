/*
 * Checks the bounds of random ranges and that equal seeds repeat the same sequence.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

namespace quobble {
namespace {

TEST(Random, IntRangesExcludeTheTopAndFloatRangesStayInside) {
  Random random(7);
  bool sawBottom = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    // With three possible values, 2000 draws that never gave 3 would mean the lower bound is left
    // out.
    sawBottom = sawBottom || v == 3;
    const float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawBottom);
  EXPECT_EQ(random.Range(4, 4), 4) << "empty integer range";
  EXPECT_FLOAT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace quobble
