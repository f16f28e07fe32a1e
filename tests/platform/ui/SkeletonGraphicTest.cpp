// The UI view of a skeleton: the figure stands on its rectangle's bottom edge
// and fills its height.

#include <gtest/gtest.h>

#include <memory>

#include "platform/Scene.h"
#include "platform/anim/SkeletonJson.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UIDrawContext.h"

namespace quobble {
namespace {

TEST(SkeletonGraphicTest, TheFigureFillsItsRectangleFromTheBottomEdge) {
  Scene scene;
  SceneObject& object = scene.CreateObject("View");
  object.SetActive(false);
  auto* rt = object.AddComponent<RectTransform>();
  auto* view = object.AddComponent<SkeletonGraphic>();
  // A card one unit high standing on the root.
  view->skeletonData = std::make_shared<SkeletonData>(*SkeletonJson::Parse(
      R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "c"}],
          "skins": {"Base": {"s": {"c": {"sprite": "white", "y": 0.5, "width": 0.5, "height": 1}}}}})",
      "view"));
  view->referenceHeight = 1.0f;
  object.SetActive(true);
  rt->rect = {{-50.0f, -100.0f}, {50.0f, 100.0f}};  // 100 x 200, pivot in the middle
  rt->toScreen = {{300.0f, 400.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
  SpriteAtlas atlas;
  atlas.Build({});
  DrawList out;
  UIDrawContext context{out, atlas, nullptr, {}};
  view->Emit(context);
  ASSERT_EQ(out.vertices.size(), 4u);
  EXPECT_NEAR(out.vertices[0].position.x, 300.0f - 50.0f, 1e-3f);
  EXPECT_NEAR(out.vertices[0].position.y, 300.0f, 1e-3f) << "feet on the bottom edge";
  EXPECT_NEAR(out.vertices[2].position.y, 500.0f, 1e-3f) << "one unit fills the height";
}

}  // namespace
}  // namespace quobble
