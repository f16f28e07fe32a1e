#include <gtest/gtest.h>

#include <cmath>

#include "app/FrameBlend.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace quobble {
namespace {

// Four objects through one game frame: one walks and turns, one jumps across
// the level, one is switched off and one stands still.
TEST(FrameBlend, DrawsMovingObjectsBetweenTheFramesAndPutsEverythingBack) {
  Scene scene;
  SceneObject& walker = scene.CreateObject("walker");
  SceneObject& jumper = scene.CreateObject("jumper");
  SceneObject& leaver = scene.CreateObject("leaver");
  SceneObject& child = scene.CreateObject("child", &walker.transform);
  walker.transform.SetLocalPosition({1.0f, 2.0f, 0.0f});
  child.transform.SetLocalPosition({0.5f, 0.0f, 0.0f});
  FrameBlend blend;
  blend.Capture(scene);

  walker.transform.SetLocalPosition({1.2f, 1.6f, 0.0f});
  walker.transform.SetLocalRotation(10.0f);
  jumper.transform.SetLocalPosition({40.0f, 0.0f, 0.0f});  // taken out of the pool elsewhere
  leaver.transform.SetLocalPosition({0.1f, 0.0f, 0.0f});
  leaver.SetActive(false);

  blend.Apply(scene, 0.25f);
  EXPECT_NEAR(walker.transform.LocalPosition().x, 1.05f, 1e-5f);
  EXPECT_NEAR(walker.transform.LocalPosition().y, 1.9f, 1e-5f);
  EXPECT_NEAR(walker.transform.LocalRotation(), 2.5f, 1e-5f);
  EXPECT_NEAR(child.transform.Position().x, 1.05f + 0.5f * std::cos(2.5f * kDegToRad), 1e-5f)
      << "a child rides on its blended parent";
  EXPECT_EQ(jumper.transform.LocalPosition().x, 40.0f) << "a jump is drawn where it lands";
  EXPECT_EQ(leaver.transform.LocalPosition().x, 0.1f);

  blend.Restore();
  EXPECT_EQ(walker.transform.LocalPosition().x, 1.2f);
  EXPECT_EQ(walker.transform.LocalPosition().y, 1.6f);
  EXPECT_EQ(walker.transform.LocalRotation(), 10.0f);
  EXPECT_EQ(child.transform.LocalPosition().x, 0.5f);

  // A display frame that brings no game frame blends further from the same start.
  blend.Apply(scene, 1.0f);
  EXPECT_EQ(walker.transform.LocalPosition().x, 1.2f);
  blend.Restore();
  EXPECT_EQ(walker.transform.LocalRotation(), 10.0f);
}

// A screen canvas's panel slides tens of canvas units a frame and still
// blends; a world object that far has jumped.
TEST(FrameBlend, ScreenElementsBlendInCanvasUnits) {
  Scene scene;
  SceneObject& canvas = scene.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& panel = scene.CreateObject("panel", &canvas.transform);
  panel.AddComponent<RectTransform>();
  SceneObject& world = scene.CreateObject("world");
  world.AddComponent<Canvas>()->renderMode = CanvasMode::WorldSpace;
  SceneObject& label = scene.CreateObject("label", &world.transform);
  label.AddComponent<RectTransform>();
  FrameBlend blend;
  blend.Capture(scene);
  panel.transform.SetLocalPosition({-30.0f, 0.0f, 0.0f});
  label.transform.SetLocalPosition({-30.0f, 0.0f, 0.0f});
  blend.Apply(scene, 0.5f);
  EXPECT_EQ(panel.transform.LocalPosition().x, -15.0f);
  EXPECT_EQ(label.transform.LocalPosition().x, -30.0f);
  blend.Restore();
  EXPECT_EQ(panel.transform.LocalPosition().x, -30.0f);
}

// An object created after the capture shifts no other object's start.
TEST(FrameBlend, ObjectsCreatedSinceTheCaptureAreDrawnWhereTheyStand) {
  Scene scene;
  SceneObject& first = scene.CreateObject("first");
  FrameBlend blend;
  blend.Capture(scene);
  first.transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
  SceneObject& late = scene.CreateObject("late");
  late.transform.SetLocalPosition({0.5f, 0.0f, 0.0f});
  blend.Apply(scene, 0.5f);
  EXPECT_EQ(first.transform.LocalPosition().x, 0.5f);
  EXPECT_EQ(late.transform.LocalPosition().x, 0.5f);
  blend.Restore();
  EXPECT_EQ(first.transform.LocalPosition().x, 1.0f);
}

}  // namespace
}  // namespace quobble
