// Rectangles of the UI toolkit on screens of several shapes: canvas scaling,
// anchors and pivots, parents' scale and rotation, and drawing outside masks.

#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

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
