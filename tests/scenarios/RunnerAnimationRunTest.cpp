// The runner's skeleton in the real game: a revive the smash cycle waits for,
// a pose after a survived smash chosen by the free space beside the runner,
// and a death that fits its block.

#include "app/RunMonitor.h"
#include "platform/anim/SkeletonAnimation.h"
#include "runner/RunnerAnimationLogic.h"
#include "runner/RunnerDeathAnimationLogic.h"
#include "runner/RunnerPhysicsLogic.h"
#include "runner/RunnerSpaceLogic.h"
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

// The sensor the director spawns beside a runner is the one its poses ask,
// for the first runner and for each one sent in after a crush.
TEST_F(RunnerAnimationRunTest, EveryRunnerSentInAsksItsOwnSensor) {
  UseCrushOnlyLibrary();
  Build();
  const auto linked = [&] {
    const RunnerAnimationLogic* logic = Director().MainRunnerAnimationLogic();
    const RunnerSpaceLogic* sensor = logic ? logic->mySpaceLogic : nullptr;
    return sensor && sensor->Object().ActiveInHierarchy() &&
           sensor->attachedRPL == Director().MainRunnerPhysicsLogic();
  };
  ASSERT_TRUE(StartRunInGame());
  EXPECT_TRUE(linked());
  const SceneObject* first = Director().MainRunner();
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() == nullptr; }, 2 * kMinute));
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() != nullptr; }, kMinute));
  EXPECT_TRUE(linked()) << (Director().MainRunner() == first ? "the same runner, reused" : "");
}

// Every column a full step above or below the next, with room above: each
// smash is survived, and a runner in either end quarter of its block has no
// room beside it. The figure moves into its free quarter, and the pose
// effect with it.
TEST_F(RunnerAnimationRunTest, QuarterPosesMoveTheFigureAndTheEffectFollows) {
  UseOnlyPattern(R"({"name": "BlockPattern_Crush", "rating": "Easy", "customPattern": true,)"
                 R"( "floor": [0, 1, 0, 1, 0, 1, 0, 1], "ceiling": [3, 4, 3, 4, 3, 4, 3, 4]})");
  Build();
  ASSERT_TRUE(StartRunInGame());
  const RunMonitor* monitor = scene->FindFirst<RunMonitor>();
  ASSERT_NE(monitor, nullptr);
  // Held poses whose figure moved more than 0.1 from the runner, and how far
  // their effect was from the figure, world units.
  int shifted = 0;
  float effectOffset = 0.0f;
  const auto watch = [&] {
    const RunnerAnimationLogic* figure = Director().MainRunnerAnimationLogic();
    const SceneObject* effect = Director().poseEffectInstance;
    if (!figure || figure->curAnimationTimescaleMult != 0.0f || !Director().IsSmashing() ||
        !effect || !effect->ActiveInHierarchy())
      return;
    const Vec3 at = figure->AnimationPosition();
    if (std::abs(at.x - figure->GetTransform().Position().x) <= 0.1f) return;
    ++shifted;
    const Vec3 anchor = effect->transform.Position() - GameManager::kPoseEffectOffset;
    effectOffset = std::max(effectOffset, (anchor - at).Length());
  };
  const bool bothSides = RunUntil(
      [&] {
        watch();
        return monitor->Poses(widthType::quarterLeft) > 0 &&
               monitor->Poses(widthType::quarterRight) > 0 && shifted > 0;
      },
      10 * kMinute);
  ASSERT_TRUE(bothSides) << "left " << monitor->Poses(widthType::quarterLeft) << ", right "
                         << monitor->Poses(widthType::quarterRight) << ", shifted " << shifted;
  EXPECT_LE(effectOffset, 0.05f);
  EXPECT_LE(monitor->PoseEffectMaxOffset(), 0.05f);
  const nlohmann::ordered_json report = summary.Build();
  EXPECT_EQ(report["smash_poses"]["quarterLeft"], monitor->Poses(widthType::quarterLeft));
  EXPECT_EQ(report["smash_poses"]["quarterRight"], monitor->Poses(widthType::quarterRight));
  EXPECT_TRUE(report["smash_poses"].contains("full"));
}

}  // namespace
}  // namespace quobble
