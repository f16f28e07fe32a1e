/*
 * Checks curves and gradients at, between and beyond their keys, where a wrong tangent or a
 * missing clamp would show.
 */
#include <gtest/gtest.h>

#include "platform/AnimationCurve.h"
#include "platform/Gradient.h"

namespace quobble {
namespace {

TEST(AnimationCurve, AutoTangentsAreSmoothInsideAndFlatAtTheEnds) {
  const AnimationCurve c{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}, {3.0f, 3.0f}};
  const auto& k = c.Keys();
  EXPECT_FLOAT_EQ(k[0].outTangent, 0.0f);
  EXPECT_FLOAT_EQ(k[1].inTangent, 0.0f);   // (0 - 0) / 2
  EXPECT_FLOAT_EQ(k[2].outTangent, 1.0f);  // (3 - 1) / 2
  EXPECT_FLOAT_EQ(k[3].inTangent, 0.0f);
  // Passing through the keys, and continuous on both sides of an inner key.
  EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 1.0f);
  // The slope here is 1 on both sides, so the two samples differ by about 0.0002, well within the
  // tolerance; a jump at the key would exceed it.
  EXPECT_NEAR(c.Evaluate(2.0f - 1e-4f), c.Evaluate(2.0f + 1e-4f), 1e-3f);
}

TEST(AnimationCurve, ClampsOutsideItsKeysAndKeepsKeysSorted) {
  AnimationCurve c;
  EXPECT_FLOAT_EQ(c.Evaluate(5.0f), 0.0f) << "empty curve";
  // Added in reverse order of time, so FirstTime is 0 only if AddKey sorts.
  c.AddKey(1.0f, 2.0f);
  c.AddKey(0.0f, -1.0f);
  EXPECT_FLOAT_EQ(c.FirstTime(), 0.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(-3.0f), -1.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(9.0f), 2.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f) << "flat ends make a symmetric S";
}

TEST(AnimationCurve, LinearIsStraight) {
  const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  for (float t : {0.25f, 0.5f, 1.3f, 1.9f}) EXPECT_NEAR(line.Evaluate(t), 2.0f * t, 1e-5f);
}

TEST(Gradient, BlendsColourAndAlphaKeys) {
  // Colour and alpha have separate key lists. At 0.5 the colour is halfway from red to blue, while
  // alpha has already reached its last key, 0.
  const Gradient g({{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 1}}}, {{0.0f, 1.0f}, {0.5f, 0.0f}});
  const Color mid = g.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.0f);
  EXPECT_FLOAT_EQ(g.Evaluate(2.0f).b, 1.0f);
}

}  // namespace
}  // namespace quobble
