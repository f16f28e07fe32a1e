/*
 * Tests the ceiling motions of the terrain manager, shake, smash and return, through the single
 * offset they all write. A motion takes its first step inside the call that starts it and goes on
 * with each Frame(), so the offset is checked both right after the call and some frames later.
 */
#include "terrain/BlockManager.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

class MotionTest : public TerrainFixture {
 protected:
  MotionTest() : manager(&AddTerrainManager()) {}
  float Offset() const { return manager->globalTopBlockPosition; }

  BlockManager* manager = nullptr;
};

TEST_F(MotionTest, TrembleCurvesSwingThirtyTimes) {
  const AnimationCurve& rising = manager->ShakeCurve();
  const AnimationCurve& steady = manager->ShakeCurveExt();
  ASSERT_EQ(rising.Length(), 60u);
  EXPECT_FLOAT_EQ(rising.Evaluate(0.0f), 0.0f);
  // Odd steps of the rising curve are negative and the size grows with time: step 31 of 60 gives
  // -31/60, and the curve ends on step 59. The steady curve swings at full size with the opposite
  // sign.
  EXPECT_FLOAT_EQ(rising.Evaluate(31.0f / 60.0f), -31.0f / 60.0f);
  EXPECT_FLOAT_EQ(rising.Evaluate(1.0f), -59.0f / 60.0f);
  EXPECT_FLOAT_EQ(steady.Evaluate(0.0f), -1.0f);
  EXPECT_FLOAT_EQ(steady.Evaluate(1.0f), 1.0f);
}

TEST_F(MotionTest, ShakeRunsForItsDurationAndStopShakeEndsIt) {
  manager->Shake(true, 2.0f);
  EXPECT_TRUE(manager->IsShaking());
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(manager->IsShaking());
  EXPECT_LE(std::abs(Offset()), 0.1f);
  manager->StopShake();
  Frame();
  EXPECT_FALSE(manager->IsShaking());
  // Stopping leaves the offset at the rising curve's end value times the 0.1 swing, about -0.098,
  // and not at 0.
  EXPECT_FLOAT_EQ(Offset(), 0.1f * -59.0f / 60.0f);
}

TEST_F(MotionTest, ShakeOfDurationZeroEndsInItsFirstStep) {
  manager->Shake(false, 0.0f);
  EXPECT_FALSE(manager->IsShaking());
  // Passing false selects the steady curve, whose end value of 1 times 0.1 is reached without a
  // frame.
  EXPECT_FLOAT_EQ(Offset(), 0.1f);
}

TEST_F(MotionTest, SmashGoesDownByTwoAndReturnComesBackToRest) {
  manager->Smash(AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}}), 0.25f, 2.0f);
  EXPECT_FLOAT_EQ(Offset(), -2.0f);  // a curve of 1 everywhere: down from the first frame
  // This overload starts its own curve at 0, so the offset jumps from -2 back to rest before it
  // goes down again.
  manager->Smash(0.25f);
  EXPECT_FLOAT_EQ(Offset(), 0.0f);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FLOAT_EQ(Offset(), -2.0f);
  // A pattern appended while the ceiling is down shows its ceiling down too.
  BlockPattern& late = Instance(Gaps("late", {3, 3}), {5, 0, 0});
  Frame();
  EXPECT_FLOAT_EQ(late.topBlocks->Position().y, -2.0f);
  manager->ReturnToNormal();
  // The return starts from the lowered position, so its first step does not move the ceiling yet.
  EXPECT_FLOAT_EQ(Offset(), -2.0f);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

}  // namespace
}  // namespace quobble
