#include "camera_fx/CameraRenderTexture.h"

#include <algorithm>

#include "core/ComfortManager.h"
#include "platform/Camera.h"

namespace quobble {

void CameraRenderTexture::OnCreate() {
  SetOffsets({}, {}, {});
  SetFlash({}, 0.0f);
}

void CameraRenderTexture::OnEnable() {
  if (Camera* camera = GetComponent<Camera>()) camera->fullScreenMaterial = &Mat;
}

// A flicker cut short by disabling must not leave the picture shifted.
void CameraRenderTexture::OnDisable() {
  flicker = 0;
  SetOffsets({}, {}, {});
  SetFlash({}, 0.0f);
  if (Camera* camera = GetComponent<Camera>(); camera && camera->fullScreenMaterial == &Mat)
    camera->fullScreenMaterial = nullptr;
}

void CameraRenderTexture::SetOffsets(Vec2 red, Vec2 green, Vec2 blue) {
  Mat.SetFloat("_RedX", red.x);
  Mat.SetFloat("_RedY", red.y);
  Mat.SetFloat("_GreenX", green.x);
  Mat.SetFloat("_GreenY", green.y);
  Mat.SetFloat("_BlueX", blue.x);
  Mat.SetFloat("_BlueY", blue.y);
}

// At strength 0 the colour goes to 0 too, so that the pass sees nothing to do.
void CameraRenderTexture::SetFlash(Color color, float strength) {
  const bool on = strength > 0.0f;
  Mat.SetFloat("_FlashR", on ? color.r : 0.0f);
  Mat.SetFloat("_FlashG", on ? color.g : 0.0f);
  Mat.SetFloat("_FlashB", on ? color.b : 0.0f);
  Mat.SetFloat("_FlashA", on ? strength : 0.0f);
}

// A second flicker replaces one still running, so the two never fight over
// the six properties.
void CameraRenderTexture::ShakeAberration(float duration) {
  if (flicker != 0) StopRoutine(flicker);
  flicker = StartRoutine(Aberration(duration));
}

Routine CameraRenderTexture::Aberration(float duration) {
  Random& random = GetEffectsRandom();
  const Vec2 red{random.Value() > 0.5f ? 1.0f : -1.0f, random.Value() > 0.5f ? 1.0f : -1.0f};
  const bool green = random.Value() > 0.5f;  // else blue; the other stays at 0
  float timer = 0.0f;
  while (timer < duration) {
    timer += GetTime().deltaTime;
    // The last step may pass the end; f stays at 0 there rather than turning
    // the channels round for a frame.
    const float f = std::max(0.0f, 1.0f - timer / duration);
    // Reduced motion or flashing: one steady, softer fringe instead of a
    // per-frame flicker.
    const float largest = variation * ComfortManager::FlickerScale();
    const float v = ComfortManager::SteadyFlicker() ? 0.5f * largest : random.Range(0.0f, largest);
    const Vec2 opposite = -red * (v * f);
    SetOffsets(red * (v * f), green ? opposite : Vec2{}, green ? Vec2{} : opposite);
    co_await NextFrame{};
  }
  SetOffsets({}, {}, {});
  flicker = 0;
}

}  // namespace quobble
