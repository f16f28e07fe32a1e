// The real menu, drawn offscreen with Mesa's software GL through the same
// window, renderer and frame loop the game uses.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/SceneAssembly.h"
#include "app/WindowedGame.h"
#include "platform/Camera.h"
#include "platform/ui/Canvas.h"
#include "terrain/Block.h"
#include "tests/scenarios/TestGame.h"

namespace quobble {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr int kGap = 3;  // pixels from a surface at which the colour is checked

bool IsSky(Rgba8 p, Rgba8 sky) {
  return std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) < 8;
}

class MenuFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options.width = kWidth;
    options.height = kHeight;
    BuildTestGame(scene, options, summary, "menu_frame");
    game = WindowedGame::Open(scene, {"menu test", kWidth, kHeight, true, false});
    ASSERT_NE(game, nullptr) << "no offscreen ES 3.0 context";
    // The world alone: the screens over it are checked by their own tests.
    for (const auto& object : scene.Objects())
      if (object->GetComponent<Canvas>() && object->transform.Parent() == nullptr)
        object->SetActive(false);
    for (int i = 0; i < 59; ++i) game->Step(1.0f / 60.0f);
    // The picture of the world alone: the menu's panels would cover blocks.
    for (const auto& object : scene.Objects())
      if (object->Name() == "ScreenCanvas") object->SetActive(false);
    game->Step(1.0f / 60.0f, &picture);
    camera = Camera::Main(scene);
    ASSERT_NE(camera, nullptr);
    sky = Image::ToRgba8(camera->backgroundColor);
  }
  // The picture's pixel of a world point, or false when it is outside.
  bool PixelOf(Vec3 world, int& x, int& y) const {
    const Vec3 v = camera->WorldToViewportPoint(world);
    x = int(std::floor(v.x * float(kWidth)));
    y = int(std::floor((1.0f - v.y) * float(kHeight)));
    return x >= 0 && x < kWidth && y - kGap >= 0 && y + kGap < kHeight;
  }

  Scene scene;
  Options options;
  RunSummary summary;
  std::unique_ptr<WindowedGame> game;
  Image picture;
  Camera* camera = nullptr;
  Rgba8 sky;
};

TEST_F(MenuFrameTest, IsNotBlank) {
  ASSERT_EQ(picture.Width(), kWidth);
  int terrain = 0;
  for (const Rgba8& p : picture.Pixels()) terrain += IsSky(p, sky) ? 0 : 1;
  EXPECT_GT(terrain, kWidth * kHeight / 4);
  EXPECT_LT(terrain, kWidth * kHeight * 9 / 10);
}

// Sky on the corridor side of every visible block's surface centre, terrain on
// the other side; a few may be covered by decorations.
TEST_F(MenuFrameTest, FloorAndCeilingSurfacesAreWhereTheCameraSays) {
  std::vector<Block*> blocks;
  for (const auto& object : scene.Objects())
    if (Block* b = object->GetComponent<Block>(); b && b->IsActiveAndEnabled()) blocks.push_back(b);
  int checked = 0;
  int right = 0;
  for (const Block* b : blocks) {
    int x = 0, y = 0;
    if (!PixelOf(b->GetCenterPoint(), x, y)) continue;
    const int corridor = b->isBotBlock ? -kGap : kGap;  // rows grow downwards
    ++checked;
    right += IsSky(picture.At(x, y + corridor), sky) && !IsSky(picture.At(x, y - corridor), sky);
  }
  ASSERT_GT(checked, 10) << "the menu shows rows of blocks";
  EXPECT_GE(right, checked * 9 / 10);
}

}  // namespace
}  // namespace quobble
