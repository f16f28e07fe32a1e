// Rectangles of the UI toolkit on screens of several shapes: canvas scaling,
// anchors and pivots, parents' scale and rotation, drawing outside masks and
// clipping to a panel.

#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIClip.h"
#include "platform/ui/UIDrawBuilder.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UIImage.h"

namespace quobble {
namespace {

void ExpectRect(const UIRect& r, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(r.min.x, x0, 0.01f);
  EXPECT_NEAR(r.min.y, y0, 0.01f);
  EXPECT_NEAR(r.max.x, x1, 0.01f);
  EXPECT_NEAR(r.max.y, y1, 0.01f);
}

struct CanvasFixture : ::testing::Test {
  RectTransform& Element(Transform& parent) {
    return *scene.CreateObject("e", &parent).AddComponent<RectTransform>();
  }
  void Layout(int w, int h) {
    scene.screen = Screen::Whole(w, h);
    canvas->Layout(UIScreen::From(scene.screen), nullptr);
  }
  Scene scene;
  Canvas* canvas = scene.CreateObject("canvas").AddComponent<Canvas>();
};

TEST(CanvasScale, ExpandKeepsTheReferenceOnScreenAndMatchBlendsLogarithmically) {
  Canvas canvas;
  const struct {
    int w, h;
    float expand, matchHalf;
  } cases[] = {
      {2436, 1125, 1.0f, 1.0f},
      {1280, 720, 1280.0f / 2436.0f, 0.5799f},  // sqrt(1280/2436 × 720/1125)
      {800, 600, 800.0f / 2436.0f, 0.4185f},
      {1125, 2436, 1125.0f / 2436.0f, 1.0f},  // portrait: the width decides
  };
  for (const auto& c : cases) {
    UIScreen screen;
    screen.width = c.w;
    screen.height = c.h;
    canvas.expand = true;
    EXPECT_NEAR(canvas.ScaleFactor(screen), c.expand, 1e-3f) << c.w << "x" << c.h;
    canvas.expand = false;
    canvas.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas.ScaleFactor(screen), c.matchHalf, 1e-3f) << c.w << "x" << c.h;
  }
}

TEST_F(CanvasFixture, AnchorsPivotAndOffsetPlaceAnElementInItsParent) {
  RectTransform& panel = Element(canvas->GetTransform());
  panel.Stretch({0.0f, 0.0f}, {1.0f, 1.0f}, 100.0f);  // 100 units in from every edge
  RectTransform& corner = Element(panel.GetTransform());
  corner.Anchor({1.0f, 1.0f}, {200.0f, 100.0f}, {-10.0f, -20.0f});  // top right, pivot there
  RectTransform& half = Element(panel.GetTransform());
  half.Stretch({0.0f, 0.0f}, {0.5f, 1.0f});
  Layout(2436, 1125);  // scale 1: canvas units are pixels
  ExpectRect(panel.ScreenBounds(), 100, 100, 2336, 1025);
  ExpectRect(corner.ScreenBounds(), 2126, 905, 2326, 1005);
  ExpectRect(half.ScreenBounds(), 100, 100, 1218, 1025);
  Layout(1218, 563);  // half the reference's width: everything halves
  ExpectRect(corner.ScreenBounds(), 1063, 453, 1163, 503);
}

TEST_F(CanvasFixture, ParentsScaleAndTurnTheirChildrenAboutThePivot) {
  RectTransform& parent = Element(canvas->GetTransform());
  parent.Anchor({0.5f, 0.5f}, {400.0f, 200.0f});
  parent.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  RectTransform& child = Element(parent.GetTransform());
  child.Anchor({1.0f, 0.5f}, {100.0f, 100.0f});  // inside the parent's right edge
  Layout(2436, 1125);
  // The parent's right edge comes in to 100 units from the centre; the child shrinks too.
  ExpectRect(child.ScreenBounds(), 1218 + 50, 562.5f - 25, 1218 + 100, 562.5f + 25);
  parent.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  parent.GetTransform().SetLocalRotation(90.0f);
  Layout(2436, 1125);
  // Turned a quarter counter-clockwise: the right edge's middle is now above the centre.
  ExpectRect(child.ScreenBounds(), 1218 - 50, 562.5f + 100, 1218 + 50, 562.5f + 200);
}

// A clipped panel at the reference scale: its children's quads are cut to its
// rectangle, texture coordinates following, and what lies outside the panel
// is left out; an element beside the panel draws whole.
TEST_F(CanvasFixture, AClipCutsItsChildrenToThePanel) {
  RectTransform& panel = Element(canvas->GetTransform());
  panel.Anchor({0.0f, 0.0f}, {200.0f, 200.0f}, {100.0f, 100.0f});  // 100..300 both ways
  panel.pivot = {0.0f, 0.0f};
  panel.Object().AddComponent<UIClip>();
  RectTransform& strip = Element(panel.GetTransform());  // a scrolling strip under the panel
  strip.Stretch();
  auto picture = [&](Transform& parent, Vec2 at) {
    RectTransform& rt = Element(parent);
    rt.Anchor({0.0f, 0.0f}, {100.0f, 100.0f}, at);
    rt.pivot = {0.0f, 0.0f};
    rt.Object().AddComponent<UIImage>()->sprite = "white";
    return &rt;
  };
  picture(strip.GetTransform(), {150.0f, 50.0f});     // half out on the right: 250..300 kept
  picture(strip.GetTransform(), {400.0f, 50.0f});     // wholly out: nothing
  picture(canvas->GetTransform(), {400.0f, 100.0f});  // beside the panel: 400..500, whole
  scene.screen = Screen::Whole(2436, 1125);
  SpriteAtlas atlas;
  atlas.Build({});
  UIDrawBuilder builder(atlas, nullptr);
  DrawList list;
  builder.Build(scene, UIScreen::From(scene.screen), list);
  ASSERT_EQ(list.vertices.size(), 8u);
  const DrawVertex* cut = &list.vertices[0];
  EXPECT_NEAR(cut[0].position.x, 250.0f, 0.01f);
  EXPECT_NEAR(cut[2].position.x, 300.0f, 0.01f) << "cut at the panel's right edge";
  const Vec2 uvLo = atlas.Get("white").uvMin, uvHi = atlas.Get("white").uvMax;
  EXPECT_NEAR(cut[2].uv.x, (uvLo.x + uvHi.x) * 0.5f, 1e-4f) << "half the picture";
  EXPECT_NEAR(list.vertices[4].position.x, 400.0f, 0.01f);
  EXPECT_NEAR(list.vertices[6].position.x, 500.0f, 0.01f);
}

TEST(UIDrawContextMask, AQuadMarkedOutsideLosesExactlyTheMaskedPart) {
  DrawList list;
  SpriteAtlas atlas;
  UIDrawContext context{list, atlas, nullptr, {}};
  context.masks = {{{40.0f, 40.0f}, {60.0f, 60.0f}}, {{0.0f, 0.0f}, {10.0f, 100.0f}}};
  list.Begin(DrawPassId::ScreenUi);
  const DrawVertex quad[4] = {{{0.0f, 0.0f}, {0.0f, 1.0f}, {}},
                              {{100.0f, 0.0f}, {1.0f, 1.0f}, {}},
                              {{100.0f, 100.0f}, {1.0f, 0.0f}, {}},
                              {{0.0f, 100.0f}, {0.0f, 0.0f}, {}}};
  context.Quad(kAtlasTexture, quad, true);
  float area = 0.0f;
  for (std::size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
    const Vec2 lo = list.vertices[i].position, hi = list.vertices[i + 2].position;
    area += (hi.x - lo.x) * (hi.y - lo.y);
    // The texture coordinates follow the cut: u runs with x.
    EXPECT_NEAR(list.vertices[i].uv.x, lo.x / 100.0f, 1e-5f);
  }
  EXPECT_NEAR(area, 100.0f * 100.0f - 20.0f * 20.0f - 10.0f * 100.0f, 1e-2f);
  context.Quad(kAtlasTexture, quad, false);  // an ordinary graphic is drawn whole
  EXPECT_EQ(list.vertices.size() % 4, 0u);
}

}  // namespace
}  // namespace quobble
