#pragma once
// A flash over the whole view: a sprite in front of the camera, sized to its
// view every frame, whose alpha jumps to the flash's strength and fades to 0.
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
  void LateUpdate() override;

 private:
  Routine Fade(float strength, float duration);

  float alpha = 0.0f;
  RoutineId fade{};
};

}  // namespace quobble
