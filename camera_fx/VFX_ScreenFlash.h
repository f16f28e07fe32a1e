#pragma once
// A flash over the whole view whose alpha jumps to the flash's strength and
// fades to 0. It is laid over the picture by the camera's full-screen pass
// (CameraRenderTexture) when the camera has one, else drawn as a sprite in
// front of the camera, sized to its view every frame.
// Reduced motion softens it, reduced flashing holds back a flash that would
// follow the last one within 1/3 s (ComfortManager).

#include "core/SingleInstance.h"

namespace quobble {

class SpriteRenderer;

class VFX_ScreenFlash : public SingleInstance<VFX_ScreenFlash> {
 public:
  SpriteRenderer* sprite = nullptr;  // found on creation
  float depth = 1.0f;                // world units in front of the camera

  // strength 0..1 of alpha at the start; duration in real seconds.
  void Flash(Color color, float strength, float duration);
  float Alpha() const { return alpha; }

  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ShowSprite(bool shown);

  Routine Fade(float strength, float duration);

  float alpha = 0.0f;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  RoutineId fade{};
};

}  // namespace quobble
