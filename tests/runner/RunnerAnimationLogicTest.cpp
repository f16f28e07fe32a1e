// What the runner's skeleton plays: loops by surface and speed, seams, smash
// poses, squash, revive and skin change.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonJson.h"
#include "runner/RunnerAnimationLogic.h"
#include "runner/RunnerPhysicsLogic.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

// Every animation keys nothing but its length; the loops and seams are what
// the logic picks between.
const char* const kSkeleton = R"({
  "bones": [ {"name": "root"} ],
  "skins": { "Base": {}, "Other": {} },
  "events": ["Left_Step", "Right_Step"],
  "animations": {
    "run_flat_normal": {"duration": 1, "events": [{"time": 0.1, "name": "Left_Step"},
                                                  {"time": 0.6, "name": "Right_Step"}]},
    "run_flat_fast": {"duration": 1},
    "run_halfUp_normal": {"duration": 1},
    "seam_up": {"duration": 0.3},
    "pose_half": {"duration": 0.5}, "pose_half_b": {"duration": 0.5},
    "revive": {"duration": 1.6}, "swap": {"duration": 0.8} } })";

// Builds a runner with physics, animation logic and a child skeleton, plus small tables that map
// surfaces, seams and poses to the animations above. The loops and seams play on track 0, while
// poses, revive and skin change play on track 1 over them.
class RunnerAnimationLogicTest : public TerrainFixture {
 protected:
  RunnerAnimationLogicTest() {
    data = std::make_shared<SkeletonData>(*SkeletonJson::Parse(kSkeleton, "test"));
    SceneObject& runner = scene.CreateObject("Runner");
    // The runner stays inactive until the child skeleton, its data and the tables are in place,
    // because activation makes the logic start working with them.
    runner.SetActive(false);
    physics = runner.AddComponent<RunnerPhysicsLogic>();
    logic = runner.AddComponent<RunnerAnimationLogic>();
    SceneObject& figure = scene.CreateObject("Skeleton", &runner.transform);
    skeleton = figure.AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = data;
    // The last value is the speed factor of the loop. The fast and the slope loop use values other
    // than 1, so a test can tell that the factor was taken from the entry.
    logic->loopAnimations = {{SurfaceType::flat, SpeedType::normal, "run_flat_normal", 1.0f},
                             {SurfaceType::flat, SpeedType::fast, "run_flat_fast", 1.5f},
                             {SurfaceType::halfUp, SpeedType::normal, "run_halfUp_normal", 0.8f}};
    logic->transitionAnimations = {{transitionType::flat_slopeUpHalf, "seam_up", false}};
    // Both entries have the same surface, height and width, so either one is a valid choice and a
    // test may only rely on the common start of their names.
    logic->poseAnimations = {{"pose_half", SurfaceType::flat, heightType::half, widthType::full},
                             {"pose_half_b", SurfaceType::flat, heightType::half, widthType::full}};
    logic->reviveAnimation = "revive";
    // Shorter than the 1.6 seconds of the animation, just as swapDuration is shorter than the 0.8
    // seconds of "swap". The tests can thus show that the duration set here ends the action, not
    // the end of the animation.
    logic->reviveDuration = 1.2f;
    logic->swapAnimation = "swap";
    logic->swapDuration = 0.6f;
    runner.SetActive(true);
    // Counts each animation start from here on. Starts during activation are missed, so tests
    // compare the count before and after a step and not its total.
    skeleton->State().OnStart.Subscribe([this](const TrackEntry&) { ++starts; }, this);
    Frame();
  }
  // An empty result means that the track has no entry, or that its entry has no named animation.
  const std::string Playing(int track) const {
    const TrackEntry* e = skeleton->State().GetCurrent(track);
    return e && e->animation ? e->animation->name : "";
  }
  void SetVelocity(float v) { physics->TargetVelocity(0.0f, v); }

  std::shared_ptr<SkeletonData> data;
  RunnerPhysicsLogic* physics = nullptr;
  RunnerAnimationLogic* logic = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  int starts = 0;
};

TEST(RunnerAnimationLogicSeams, ClassifiesEveryKindOfSeam) {
  using S = SurfaceType;
  using T = transitionType;
  // A height step counts when it is close to a multiple of a quarter: 0.8 is taken as three
  // quarters and -0.2 as a quarter down. 0.35 lies too far from both 0.25 and 0.5 and falls back
  // to flat_flat. Without a step the surfaces decide, and a combination with no seam of its own,
  // such as halfUp to fullDown, falls back the same way.
  const struct {
    float heightDiff;
    S cur, next;
    T expected;
  } cases[] = {
      {0.1f, S::flat, S::flat, T::flat_flat},
      {0.25f, S::flat, S::flat, T::flat_upQuarter},
      {0.35f, S::flat, S::flat, T::flat_flat},
      {0.5f, S::flat, S::flat, T::flat_upHalf},
      {0.8f, S::flat, S::flat, T::flat_upThreeQuarter},
      {1.05f, S::flat, S::flat, T::flat_upFull},
      {-1.0f, S::flat, S::flat, T::flat_downFull},
      {-0.2f, S::flat, S::flat, T::flat_downQuarter},
      {-0.5f, S::flat, S::flat, T::flat_downHalf},
      {0.0f, S::flat, S::fullDown, T::flat_slopeDownFull},
      {0.0f, S::halfUp, S::fullDown, T::flat_flat},
      {0.0f, S::halfUp, S::halfUp, T::slopeUpHalf_slopeUpHalf},
      {0.0f, S::fullUp, S::flat, T::slopeUpFull_flat},
      {0.0f, S::halfDown, S::flat, T::slopeDownHalf_flat},
      {0.0f, S::fullDown, S::fullDown, T::slopeDownFull_slopeDownFull},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RunnerAnimationLogic::TransitionType(c.heightDiff, c.cur, c.next), c.expected)
        << c.heightDiff << " from " << SurfaceTypeName(c.cur) << " to " << SurfaceTypeName(c.next);
}

TEST(RunnerAnimationLogicSeams, HeightLeftAfterASmash) {
  EXPECT_EQ(RunnerAnimationLogic::HeightOf(2.0f), heightType::dead);
  EXPECT_EQ(RunnerAnimationLogic::HeightOf(1.5f), heightType::dead);
  EXPECT_EQ(RunnerAnimationLogic::HeightOf(2.3f), heightType::half);
  // The upper limit belongs to the lower class: exactly 2.5 is still half, and 2.6 is full.
  EXPECT_EQ(RunnerAnimationLogic::HeightOf(2.5f), heightType::half);
  EXPECT_EQ(RunnerAnimationLogic::HeightOf(2.6f), heightType::full);
}

TEST_F(RunnerAnimationLogicTest, TheLoopFollowsTheSpeedAndCrossingFlatGroundChangesNothing) {
  BlockPattern& track = Instance(Gaps("track", {3.0f, 3.0f, 3.0f}));
  Block* a = track.BotBlocks()[0];
  Block* b = track.BotBlocks()[1];
  SetVelocity(2.0f);
  // GetQueue only tells which loop would follow on that block. Nothing plays until Transition is
  // called.
  EXPECT_EQ(logic->GetQueue(b)->animRef, "run_flat_normal") << "slow runs the normal loop";
  SetVelocity(6.0f);
  EXPECT_EQ(logic->GetQueue(b)->animRef, "run_flat_fast");
  logic->Transition(a, b);
  EXPECT_EQ(Playing(0), "run_flat_fast");
  EXPECT_FLOAT_EQ(logic->curAnimationSpeedMult, 1.5f) << "the loop's own factor on its start";
  // The loop for this speed is already running, so the two further crossings must not restart it,
  // which would make the stride jump.
  const int before = starts;
  logic->Transition(a, b);
  logic->Transition(b, track.BotBlocks()[2]);
  EXPECT_EQ(starts, before) << "the running loop goes on undisturbed";
}

TEST_F(RunnerAnimationLogicTest, ASeamPlaysOnceAtItsSpeedAndTheNextLoopFollowsWithoutAGap) {
  // The floor of the second column climbs from 0 to 0.5, which makes it halfUp, and it starts at
  // the height where the first one ends.
  BlockPattern& track = Instance(Rows("slope", {{0, 0}, {0, 0.5f}}, {{3, 3}, {3.5f, 3.5f}}));
  Block* flat = track.BotBlocks()[0];
  Block* slope = track.BotBlocks()[1];
  ASSERT_EQ(slope->GetSurfaceType(), SurfaceType::halfUp);
  logic->Transition(flat, slope);
  EXPECT_EQ(Playing(0), "seam_up");
  // The factor is worked out from the length of the seam: (0.3 x 30 + 1) / 16 = 0.625. A longer
  // seam gets a larger factor.
  EXPECT_FLOAT_EQ(logic->curAnimationSpeedMult, (0.3f * 30.0f + 1.0f) / 16.0f);
  EXPECT_EQ(logic->animRef, "run_halfUp_normal") << "the queued loop is remembered";
  // Set to 1 so that the times passed to Update count as animation time without scaling.
  skeleton->State().timeScale = 1.0f;
  skeleton->State().Update(0.29f);
  EXPECT_EQ(Playing(0), "seam_up");
  // The total is now 0.31 seconds, 0.01 past the end of the seam. The loop must start with that
  // remainder already on its clock, or a small gap would show at each seam.
  skeleton->State().Update(0.02f);
  EXPECT_EQ(Playing(0), "run_halfUp_normal");
  EXPECT_NEAR(skeleton->State().GetCurrent(0)->trackTime, 0.01f, 1e-4f);
  EXPECT_FLOAT_EQ(logic->curAnimationSpeedMult, 0.8f);
}

TEST_F(RunnerAnimationLogicTest, ASeamWithNoAnimationIsLoggedAndChangesNothing) {
  BlockPattern& track = Instance(Rows("step", {{0, 0}, {0.5f, 0.5f}}, {{3, 3}, {3.5f, 3.5f}}));
  // The floor steps up by 0.5, a flat_upHalf seam, and the table has no entry for it. This first
  // call settles what is playing, so the second one can be compared with it.
  logic->Transition(track.BotBlocks()[0], track.BotBlocks()[1]);
  const std::string playing = Playing(0);
  LogCapture log;
  logic->Transition(track.BotBlocks()[0], track.BotBlocks()[1]);
  EXPECT_TRUE(log.Contains("No Transition nor Loop Animation found"));
  EXPECT_EQ(Playing(0), playing);
}

TEST_F(RunnerAnimationLogicTest, APoseIsPickedByTheSpaceLeftAndHeldStill) {
  BlockPattern& track = Instance(Gaps("track", {3.0f, 3.0f}));
  Block* block = track.BotBlocks()[0];
  // 2.0 counts as dead, and the table only has poses for half.
  block->SetPairDifference(2.0f);
  LogCapture log;
  logic->Pose(block);
  EXPECT_TRUE(
      log.Contains("Couldn't find pose with SurfaceType:flat, HeightType:dead, WidthType:full"));
  EXPECT_FLOAT_EQ(logic->curAnimationTimescaleMult, 1.0f) << "no pose: nothing changes";
  block->SetPairDifference(2.3f);
  logic->Pose(block);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // accepts either of the two poses.
  EXPECT_EQ(Playing(1).rfind("pose_half", 0), 0u);
  EXPECT_FLOAT_EQ(logic->curAnimationTimescaleMult, 0.0f);
  // Called by hand because the factor of 0 reaches the skeleton's time scale in this step.
  logic->FixedUpdate();
  EXPECT_FLOAT_EQ(skeleton->State().timeScale, 0.0f) << "the pose is frozen";
  logic->Resume();
  EXPECT_FLOAT_EQ(logic->curAnimationTimescaleMult, 1.0f);
  EXPECT_EQ(Playing(1), "") << "the overlay fades out";
}

TEST_F(RunnerAnimationLogicTest, ASquashIsUndoneWhenThePooledRunnerComesBack) {
  const Vec3 normal = skeleton->GetTransform().LocalScale();
  logic->Squash(0.05f);
  // Five frames of 1/60 second are about 0.083 seconds, longer than the 0.05 of the squash, so the
  // height has reached 0.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FLOAT_EQ(skeleton->GetTransform().LocalScale().y, 0.0f);
  // Switching the object off and on stands for a trip through the pool. A scale left at 0 would
  // bring the runner back invisibly flat.
  logic->Object().SetActive(false);
  logic->Object().SetActive(true);
  EXPECT_EQ(skeleton->GetTransform().LocalScale(), normal);
}

TEST_F(RunnerAnimationLogicTest, AReviveAndASkinChangePlayAtTwoThirdsForTheirDurations) {
  logic->Revive(nullptr);
  EXPECT_EQ(Playing(1), "revive");
  EXPECT_FLOAT_EQ(logic->curAnimationTimescaleMult, 2.0f / 3.0f);
  // Stops shortly before the 1.2 seconds of reviveDuration. The six frames that follow add 0.1
  // seconds and carry the time past it.
  for (float t = 0.0f; t < 1.15f; t += 1.0f / 60.0f) Frame();
  EXPECT_FLOAT_EQ(logic->curAnimationTimescaleMult, 2.0f / 3.0f);
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_FLOAT_EQ(logic->curAnimationTimescaleMult, 1.0f) << "after reviveDuration";

  logic->ApplySkin(data->FindSkin("Other"), true, true);
  EXPECT_EQ(skeleton->GetSkeleton().GetSkin()->name, "Other");
  EXPECT_EQ(Playing(1), "swap");
  EXPECT_TRUE(physics->IsPhysicsPaused());
  // The same bracket around swapDuration: still paused at about 0.55 seconds, running again at
  // about 0.65.
  for (float t = 0.0f; t < 0.55f; t += 1.0f / 60.0f) Frame();
  EXPECT_TRUE(physics->IsPhysicsPaused());
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_FALSE(physics->IsPhysicsPaused()) << "resumed after swapDuration";
  EXPECT_EQ(Playing(1), "");
}

TEST_F(RunnerAnimationLogicTest, FootstepEventsArePassedOn) {
  std::vector<skeletonEvent> steps;
  // The event is static and outlives this test, while the handler refers to the local list. It
  // must be unsubscribed with the same owner before the list goes away, or a later event would
  // write to a dead object.
  RunnerAnimationLogic::onSkeletonAnimationEvent.Subscribe(
      [&](skeletonEvent e) { steps.push_back(e); }, this);
  BlockPattern& track = Instance(Gaps("track", {3.0f, 3.0f}));
  logic->Transition(track.BotBlocks()[0], track.BotBlocks()[1]);
  skeleton->State().timeScale = 1.0f;
  // One full second covers the events at 0.1 and 0.6 once each. The next left step would come at
  // 1.1.
  skeleton->State().Update(1.0f);
  RunnerAnimationLogic::onSkeletonAnimationEvent.Unsubscribe(static_cast<const void*>(this));
  EXPECT_EQ(steps, (std::vector<skeletonEvent>{skeletonEvent::leftStep, skeletonEvent::rightStep}));
}

}  // namespace
}  // namespace quobble
