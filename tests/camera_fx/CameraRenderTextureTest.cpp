#include <gtest/gtest.h>

#include <cmath>

#include "camera_fx/CameraRenderTexture.h"
#include "platform/Camera.h"

namespace quobble {
namespace {

constexpr float kFrame = 1.0f / 60.0f;  // s

struct Offsets {
  float redX, redY, greenX, greenY, blueX, blueY;
};

class CameraRenderTextureTest : public ::testing::Test {
 protected:
  CameraRenderTextureTest() {
    SceneObject& object = scene.CreateObject("Main Camera");
    camera = object.AddComponent<Camera>();
    pass = object.AddComponent<CameraRenderTexture>();
  }
  Offsets Read() const {
    const Material& m = pass->Mat;
    return {m.GetFloat("_RedX"),   m.GetFloat("_RedY"),  m.GetFloat("_GreenX"),
            m.GetFloat("_GreenY"), m.GetFloat("_BlueX"), m.GetFloat("_BlueY")};
  }

  Scene scene;
  Camera* camera = nullptr;
  CameraRenderTexture* pass = nullptr;
};

TEST_F(CameraRenderTextureTest, StartsAtRestAndIsTheCamerasFullScreenPass) {
  const Offsets o = Read();
  for (float v : {o.redX, o.redY, o.greenX, o.greenY, o.blueX, o.blueY}) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(camera->fullScreenMaterial, &pass->Mat);
  EXPECT_EQ(pass->Mat.Shader(), "channel_offset");
  pass->Object().SetActive(false);
  EXPECT_EQ(camera->fullScreenMaterial, nullptr);
}

// Over a flicker of 1 s the offsets shrink with the remaining time, red always
// moves against the one moving channel, and everything is 0 afterwards.
TEST_F(CameraRenderTextureTest, FlickerFadesOutWithRedOpposingOneChannel) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    scene.random.Seed(seed);
    pass->ShakeAberration(1.0f);
    float largestEarly = 0.0f;
    for (int frame = 0; frame < 70; ++frame) {
      const Offsets o = Read();
      // The first step runs at once with the frame time of the frame that
      // started it (0 before any frame); the second waits for the next frame.
      // So at least frame − 2 steps of kFrame have passed.
      const float elapsed = float(std::max(0, frame - 2)) * kFrame;
      const float bound = pass->variation * std::max(0.0f, 1.0f - elapsed) + 1e-7f;
      EXPECT_LE(std::abs(o.redX), bound);
      EXPECT_EQ(std::abs(o.redX), std::abs(o.redY));
      const bool greenMoves = o.greenX != 0.0f;
      EXPECT_TRUE(o.blueX == 0.0f || !greenMoves) << "only one of green and blue moves";
      const float other = greenMoves ? o.greenX : o.blueX;
      EXPECT_EQ(other, -o.redX);
      EXPECT_EQ(greenMoves ? o.greenY : o.blueY, -o.redY);
      if (frame < 6) largestEarly = std::max(largestEarly, std::abs(o.redX));
      scene.Frame(kFrame);
    }
    EXPECT_GT(largestEarly, pass->variation * 0.3f);
    const Offsets after = Read();
    for (float v : {after.redX, after.redY, after.greenX, after.greenY, after.blueX, after.blueY})
      EXPECT_EQ(v, 0.0f);
  }
}

TEST_F(CameraRenderTextureTest, DisablingMidFlickerLeavesThePictureUnshifted) {
  pass->ShakeAberration(1.0f);
  scene.Frame(kFrame);
  pass->SetEnabled(false);
  const Offsets o = Read();
  for (float v : {o.redX, o.redY, o.greenX, o.greenY, o.blueX, o.blueY}) EXPECT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace quobble
