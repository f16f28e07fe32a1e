#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Scene.h"

namespace quobble {
namespace {

// From a phone held upright to a wide landscape screen the view keeps its
// minimum width and its authored height, whichever is the larger, and the
// viewport conversions agree with it.
TEST(CameraTest, NarrowScreensGrowTheViewInHeightToKeepItsWidth) {
  struct Case {
    int width, height;
    float halfWidth, halfHeight;
  };
  const Case cases[] = {
      {1000, 2300, 8.0f, 18.4f},   // 1:2.3
      {1125, 2436, 8.0f, 17.32f},  // a phone upright
      {800, 600, 8.0f, 6.0f},      // 4:3
      {1600, 1000, 8.0f, 5.0f},    // 16:10: exactly the minimum
      {2300, 1000, 11.5f, 5.0f},   // 2.3:1: wider than the minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Scene scene;
    scene.screen = Screen::Whole(c.width, c.height);
    SceneObject& o = scene.CreateObject("Main Camera");
    o.transform.SetPosition({3.0f, 1.0f, -10.0f});
    Camera* camera = o.AddComponent<Camera>();
    camera->orthographicSize = 5.0f;
    camera->minimumHalfWidth = 8.0f;
    EXPECT_NEAR(camera->HalfWidth(), c.halfWidth, 0.01f);
    EXPECT_NEAR(camera->HalfHeight(), c.halfHeight, 0.01f);
    const Vec3 top = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    EXPECT_NEAR(top.x, 3.0f + c.halfWidth, 0.01f);
    EXPECT_NEAR(top.y, 1.0f + c.halfHeight, 0.01f);
    EXPECT_NEAR(camera->WorldToViewportPoint(top).y, 1.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace quobble
