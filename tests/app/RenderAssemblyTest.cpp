#include <gtest/gtest.h>

#include "app/SceneAssembly.h"
#include "camera_fx/CameraRenderTexture.h"
#include "platform/Camera.h"
#include "platform/ui/UIText.h"
#include "tests/scenarios/TestGame.h"

namespace quobble {
namespace {

TEST(RenderAssembly, TheMainCameraDrawsThroughTheChannelOffsetAndLabelsHaveTemplates) {
  Scene scene;
  RunSummary summary;
  Options options;
  BuildTestGame(scene, options, summary, "render-assembly");
  Camera* camera = Camera::Main(scene);
  ASSERT_NE(camera, nullptr);
  CameraRenderTexture* pass = CameraRenderTexture::Instance();
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(&pass->Object(), &camera->Object());
  EXPECT_EQ(camera->fullScreenMaterial, &pass->Mat);
  EXPECT_FLOAT_EQ(pass->variation, 0.001f);
  EXPECT_EQ(camera->backgroundColor,
            (Color{220.0f / 255.0f, 220.0f / 255.0f, 220.0f / 255.0f, 1.0f}));

  for (const char* name : {"WorldText", "WorldHint"}) {
    const ObjectTemplate* recipe = scene.FindTemplate(name);
    ASSERT_NE(recipe, nullptr) << name;
    SceneObject& instance = scene.Instantiate(*recipe, {1.0f, 2.0f, 0.0f}, 0.0f);
    EXPECT_NE(instance.GetComponent<UIText>(), nullptr) << name;
  }
}

}  // namespace
}  // namespace quobble
