#pragma once
// The full-screen colour-channel offset on the main camera: every rendered
// frame the camera's picture reaches the screen through `Mat`, whose six
// float properties shift the red, green and blue channels (screen texture
// space, 0..1 of the picture). At rest all six are 0 and the picture is
// unchanged; ShakeAberration flickers them for a moment when a smash hits.
// The same pass lays the screen flash over the picture (SetFlash), so a flash
// during the flicker costs no extra fill of the whole screen.
// The shader is content/Shaders/channel_offset.frag; the renderer binds the
// properties to its uniforms of the same names.

#include "core/SingleInstance.h"
#include "platform/render/Material.h"

namespace quobble {

class CameraRenderTexture : public SingleInstance<CameraRenderTexture> {
 public:
  Material Mat{"channel_offset"};
  float variation = 0.001f;  // largest channel offset in one frame, screen texture space

  // Starts the flicker: `duration` scaled seconds, fading out linearly.
  void ShakeAberration(float duration);
  // The flash laid over the picture: its colour (alpha ignored) at `strength`
  // 0..1; 0 takes it away.
  void SetFlash(Color color, float strength);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Aberration(float duration);
  void SetOffsets(Vec2 red, Vec2 green, Vec2 blue);

  RoutineId flicker{};
};

}  // namespace quobble
