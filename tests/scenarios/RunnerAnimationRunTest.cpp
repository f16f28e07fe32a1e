// The runner's skeleton in the real game: a revive the smash cycle waits for,
// a pose after a survived smash, and a death that fits its block.

#include "platform/anim/SkeletonAnimation.h"
#include "runner/RunnerAnimationLogic.h"
#include "runner/RunnerDeathAnimationLogic.h"
#include "runner/RunnerPhysicsLogic.h"
#include "terrain/Block.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

constexpr int kMinute = 60 * 60;  // frames

// Name of the animation on track 1, the overlay track. It is empty when the logic, its skeleton or
// the entry is missing, so a wait can poll it while there is no runner.
std::string Overlay(const RunnerAnimationLogic* logic) {
  if (!logic || !logic->myAnimation) return "";
  const TrackEntry* e = logic->myAnimation->State().GetCurrent(1);
  return e && e->animation ? e->animation->name : "";
}

class RunnerAnimationRunTest : public GameFixture {};

TEST_F(RunnerAnimationRunTest, TheRevivedRunnerStandsStillForTheReviveDuration) {
  UseCrushOnlyLibrary();
  Build();
  Director().InstantKill = true;
  ASSERT_TRUE(StartRunInGame());
  ASSERT_TRUE(RunUntil([&] { return Overlay(Director().MainRunnerAnimationLogic()) == "revive"; },
                       2 * kMinute));
  // Fetched only after the wait, so that both pointers belong to the revived runner and not to the
  // one before the crush.
  RunnerAnimationLogic* revived = Director().MainRunnerAnimationLogic();
  RunnerPhysicsLogic* physics = Director().MainRunnerPhysicsLogic();
  ASSERT_TRUE(physics->IsPhysicsPaused());
  const float start = scene->time.time;
  const float x = physics->GetTransform().Position().x;
  ASSERT_TRUE(RunUntil([&] { return !physics->IsPhysicsPaused(); }, kMinute));
  // The end of the pause is noticed by polling, hence the tolerance of two frames, about 0.033 s.
  EXPECT_NEAR(scene->time.time - start, revived->reviveDuration, 2.0f / 60.0f);
  EXPECT_NEAR(physics->GetTransform().Position().x, x, 0.05f) << "it stood still meanwhile";
  EXPECT_FLOAT_EQ(revived->curAnimationTimescaleMult, 1.0f);
}

// InstantKill stays off here, and one run has to show both a pose and a death, in either order.
TEST_F(RunnerAnimationRunTest, ASurvivedSmashStrikesAPoseAndADeathFitsItsBlock) {
  UseCrushOnlyLibrary();
  Build();
  ASSERT_TRUE(StartRunInGame());
  std::string death;
  std::string expected;
  std::string pose;
  ASSERT_TRUE(RunUntil(
      [&] {
        const std::string overlay = Overlay(Director().MainRunnerAnimationLogic());
        // Matches only at the start of the name. The pose is kept because the overlay may have
        // changed by the time a death is seen.
        if (overlay.rfind("pose_", 0) == 0) pose = overlay;
        // Placed on its block (it waits out of sight until the blocks reopen).
        const RunnerDeathAnimationLogic* d = Director().deathAnimationInstance;
        const Block* block = Director().deathBlock;
        // Only the first death is recorded, and its block's surface is read in the same poll so
        // that the two belong together.
        if (death.empty() && d && block &&
            d->GetTransform().Position().y < block->GetCenterPoint().y + 1.0f) {
          const TrackEntry* played = d->myAnimation->State().GetCurrent(0);
          death = played && played->animation ? played->animation->name : "(none)";
          expected = std::string("death_") + SurfaceTypeName(block->GetSurfaceType());
        }
        return !death.empty() && !pose.empty();
      },
      4 * kMinute));
  EXPECT_EQ(death, expected);
}

}  // namespace
}  // namespace quobble
