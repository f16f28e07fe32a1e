// The death object plays the first animation listed for its block's surface.

#include <gtest/gtest.h>

#include <memory>

#include "platform/Scene.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonJson.h"
#include "runner/RunnerDeathAnimationLogic.h"

namespace quobble {
namespace {

TEST(RunnerDeathAnimationLogicTest, PlaysTheFirstEntryOfTheSurfaceAndKeepsTheTrackWithoutOne) {
  Scene scene;
  SceneObject& root = scene.CreateObject("Death");
  root.SetActive(false);
  auto* death = root.AddComponent<RunnerDeathAnimationLogic>();
  auto* skeleton =
      scene.CreateObject("Skeleton", &root.transform).AddComponent<SkeletonAnimation>();
  skeleton->skeletonData = std::make_shared<SkeletonData>(*SkeletonJson::Parse(
      R"({"bones": [{"name": "root"}], "animations": {"flat": {"duration": 1},
          "down": {"duration": 1}, "down2": {"duration": 1}}})",
      "death"));
  death->deathAnimations = {{"flat", SurfaceType::flat},
                            {"down", SurfaceType::halfDown},
                            {"down2", SurfaceType::halfDown}};
  root.SetActive(true);
  ASSERT_EQ(death->myAnimation, skeleton) << "found among the children";
  const auto playing = [&] {
    const TrackEntry* e = skeleton->State().GetCurrent(0);
    return e && e->animation ? e->animation->name : std::string();
  };
  death->SetAnimation(SurfaceType::halfDown);
  EXPECT_EQ(playing(), "down");
  EXPECT_FALSE(skeleton->State().GetCurrent(0)->loop);
  death->SetAnimation(SurfaceType::fullUp);
  EXPECT_EQ(playing(), "down") << "no entry: the track stays";
  skeleton->State().Update(2.0f);
  death->SetAnimation(SurfaceType::halfDown);
  EXPECT_FLOAT_EQ(skeleton->State().GetCurrent(0)->trackTime, 0.0f) << "each use starts afresh";
}

}  // namespace
}  // namespace quobble
