// The animation runtime: playing, mixing, queueing, empty animations, events
// and notifications, and the timelines that are not bone rotations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonJson.h"

namespace quobble {
namespace {

// Two bones and two slots. "turn" turns the arm from 0 to 90 degrees over 1 s,
// "back" holds it at -90, "lift" keys the body only, "steps" has an event at
// 0.25 s, "swap" changes an attachment, the draw order and a colour.
const char* const kSkeleton = R"({
  "skeleton": "test",
  "bones": [ {"name": "root"}, {"name": "arm", "parent": "root", "y": 1} ],
  "slots": [ {"name": "body", "bone": "root", "attachment": "box"},
             {"name": "hand", "bone": "arm", "attachment": "box"} ],
  "skins": { "Base": { "body": { "box": {"sprite": "white", "width": 1, "height": 1},
                                 "ball": {"sprite": "white", "width": 2, "height": 2} },
                       "hand": { "box": {"sprite": "white", "width": 1, "height": 1} } } },
  "events": ["Left_Step"],
  "animations": {
    "turn": { "bones": { "arm": { "rotate": [ {"time": 0, "angle": 0}, {"time": 1, "angle": 90} ] } } },
    "back": { "duration": 1, "bones": { "arm": { "rotate": [ {"time": 0, "angle": -90} ] } } },
    "lift": { "duration": 1, "bones": { "root": { "translate": [ {"time": 0, "x": 0, "y": 2} ] } } },
    "steps": { "duration": 1, "events": [ {"time": 0.25, "name": "Left_Step"} ] },
    "swap": { "duration": 1,
              "slots": { "body": { "attachment": [ {"time": 0.5, "name": "ball"} ],
                                   "color": [ {"time": 0, "color": "#ffffffff"},
                                              {"time": 1, "color": "#00000000"} ] } },
              "drawOrder": [ {"time": 0.5, "order": ["hand", "body"]} ] },
    "eased": { "bones": { "arm": { "rotate": [ {"time": 0, "angle": 0, "curve": "stepped"},
                                               {"time": 1, "angle": 90, "curve": [0.5, 0, 0.5, 1]},
                                               {"time": 2, "angle": 180} ] } } }
  } })";

class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationStateTest() : data(*SkeletonJson::Parse(kSkeleton, "test")), skeleton(data) {
    state.OnStart.Subscribe([this](const TrackEntry& e) { started.push_back(Name(e)); }, this);
    state.OnComplete.Subscribe([this](const TrackEntry& e) { completed.push_back(Name(e)); }, this);
    state.OnEvent.Subscribe([this](const TrackEntry&, int) { ++events; }, this);
  }
  static std::string Name(const TrackEntry& e) {
    return e.animation ? e.animation->name : "<empty>";
  }
  const Animation* A(const char* name) const { return data.FindAnimation(name); }
  // Advances and poses the skeleton as its component does each frame.
  void Step(float dt) {
    state.Update(dt);
    skeleton.SetToSetupPose();
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
  float Arm() const { return skeleton.Bones()[1].rotation; }
  float Lift() const { return skeleton.Bones()[0].y; }

  SkeletonData data;
  Skeleton skeleton;
  AnimationState state;
  std::vector<std::string> started, completed;
  int events = 0;
};

TEST_F(AnimationStateTest, PlaysAndCrossFadesOverTheMixTime) {
  state.SetAnimation(0, A("turn"), false);
  Step(0.5f);
  EXPECT_NEAR(Arm(), 45.0f, 1e-3f);
  state.defaultMix = 0.2f;
  state.SetAnimation(0, A("back"), false);
  Step(0.1f);  // halfway through the fade; "turn" went on to 0.6 s (54 degrees)
  EXPECT_NEAR(Arm(), 54.0f + (-90.0f - 54.0f) * 0.5f, 1e-2f);
  Step(0.1f);
  EXPECT_NEAR(Arm(), -90.0f, 1e-3f) << "the fade is over";
  EXPECT_EQ(started, (std::vector<std::string>{"turn", "back"}));
}

TEST_F(AnimationStateTest, AQueuedAnimationFollowsWithoutAGapOrAfterItsDelay) {
  state.SetAnimation(0, A("turn"), false);
  state.AddAnimation(0, A("back"), true, 0.0f);
  Step(0.9f);
  EXPECT_EQ(state.GetCurrent(0)->animation, A("turn"));
  Step(0.2f);
  ASSERT_EQ(state.GetCurrent(0)->animation, A("back"));
  EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.1f, 1e-5f) << "the overshoot is kept";
  EXPECT_EQ(completed, (std::vector<std::string>{"turn"}));

  state.SetAnimation(1, A("lift"), true);
  state.AddAnimation(1, A("steps"), false, 0.3f);
  Step(0.25f);
  EXPECT_EQ(state.GetCurrent(1)->animation, A("lift"));
  Step(0.1f);
  EXPECT_EQ(state.GetCurrent(1)->animation, A("steps"));
}

TEST_F(AnimationStateTest, SettingAnAnimationDropsTheQueue) {
  state.SetAnimation(0, A("turn"), false);
  state.AddAnimation(0, A("back"), false, 0.0f);
  state.SetAnimation(0, A("lift"), true);
  Step(2.0f);
  EXPECT_EQ(state.GetCurrent(0)->animation, A("lift"));
  EXPECT_EQ(std::count(started.begin(), started.end(), "back"), 0);
}

TEST_F(AnimationStateTest, AnEmptyAnimationFadesAnOverlayOutOverTheTrackBelow) {
  state.SetAnimation(0, A("back"), true);
  state.SetAnimation(1, A("turn"), false);
  state.SetAnimation(2, A("lift"), true);
  Step(0.5f);
  EXPECT_NEAR(Arm(), 45.0f, 1e-3f) << "track 1 over track 0";
  EXPECT_NEAR(Lift(), 2.0f, 1e-4f) << "track 2 keys the root";
  state.SetEmptyAnimation(1, 0.1f);
  state.timeScale = 0.0f;  // a frozen skeleton still finishes its fades
  Step(0.05f);
  EXPECT_NEAR(Arm(), -90.0f + (45.0f + 90.0f) * 0.5f, 1e-2f);
  Step(0.05f);
  EXPECT_NEAR(Arm(), -90.0f, 1e-3f);
  EXPECT_NEAR(Lift(), 2.0f, 1e-4f) << "other tracks are untouched";
}

TEST_F(AnimationStateTest, EventsAndCyclesAreReportedOncePerPass) {
  state.SetAnimation(0, A("steps"), true);
  Step(0.2f);
  EXPECT_EQ(events, 0);
  Step(0.1f);
  EXPECT_EQ(events, 1);
  Step(1.0f);  // across the loop's end and past the key again
  EXPECT_EQ(events, 2);
  EXPECT_EQ(completed, (std::vector<std::string>{"steps"}));
  state.timeScale = 2.0f;
  Step(0.5f);  // 1 s of animation time: one more cycle
  EXPECT_EQ(events, 3);
  EXPECT_EQ(completed.size(), 2u);
}

TEST_F(AnimationStateTest, AttachmentsDrawOrderColoursAndCurves) {
  state.SetAnimation(0, A("swap"), false);
  Step(0.25f);
  EXPECT_EQ(skeleton.Slots()[0].attachment->name, "box");
  EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1}));
  EXPECT_NEAR(skeleton.Slots()[0].color.a, 0.75f, 1e-4f);
  Step(0.5f);
  EXPECT_EQ(skeleton.Slots()[0].attachment->name, "ball");
  EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{1, 0}));

  state.SetAnimation(0, A("eased"), false);
  Step(0.9f);
  EXPECT_FLOAT_EQ(Arm(), 0.0f) << "a stepped key holds";
  Step(0.35f);  // a quarter into the eased key: slower than linear
  EXPECT_GT(Arm(), 90.0f);
  EXPECT_LT(Arm(), 90.0f + 22.5f);
  Step(0.25f);
  EXPECT_NEAR(Arm(), 135.0f, 0.5f) << "the curve is symmetric about its middle";
}

TEST_F(AnimationStateTest, WorldTransformsFollowTheParent) {
  skeleton.Bones()[0].rotation = 90.0f;
  skeleton.Bones()[0].scaleX = 2.0f;
  skeleton.UpdateWorldTransform();
  const Bone& arm = skeleton.Bones()[1];
  EXPECT_NEAR(arm.worldX, -1.0f, 1e-5f) << "the arm, one up from the root, turned left";
  EXPECT_NEAR(arm.worldY, 0.0f, 1e-5f);
  const Vec2 tip = arm.ToWorld({1.0f, 0.0f});
  EXPECT_NEAR(tip.x, -1.0f, 1e-5f);
  EXPECT_NEAR(tip.y, 2.0f, 1e-5f) << "the root's x scale stretches its children along its x";
}

}  // namespace
}  // namespace quobble
