#include "camera_fx/VFX_ScreenFlash.h"

#include <algorithm>

#include "camera_fx/CameraRenderTexture.h"
#include "core/ComfortManager.h"
#include "platform/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace quobble {
namespace {

// The camera's full-screen pass when it is at work.
CameraRenderTexture* Pass() {
  CameraRenderTexture* pass = CameraRenderTexture::Instance();
  return pass && pass->IsActiveAndEnabled() ? pass : nullptr;
}

}  // namespace

void VFX_ScreenFlash::OnCreate() {
  sprite = GetComponent<SpriteRenderer>();
  if (sprite) sprite->SetEnabled(false);
}

void VFX_ScreenFlash::OnDisable() {
  alpha = 0.0f;
  fade = 0;
  if (CameraRenderTexture* pass = Pass()) pass->SetFlash(color, 0.0f);
  ShowSprite(false);
}

void VFX_ScreenFlash::Flash(Color flashColor, float strength, float duration) {
  ComfortManager* comfort = ComfortManager::Instance();
  if (comfort && !comfort->RequestFlash()) return;
  color = flashColor;
  if (fade != 0) StopRoutine(fade);
  fade = StartRoutine(Fade(strength * ComfortManager::FlashScale(), duration));
}

Routine VFX_ScreenFlash::Fade(float strength, float duration) {
  for (float timer = 0.0f; timer < duration; timer += GetTime().unscaledDeltaTime) {
    const float f = 1.0f - timer / duration;
    alpha = strength * f * f;  // a hard start, a soft tail
    co_await NextFrame{};
  }
  alpha = 0.0f;
  fade = 0;
}

void VFX_ScreenFlash::ShowSprite(bool shown) {
  if (sprite && sprite->Enabled() != shown) sprite->SetEnabled(shown);
}

// Follows the camera after it has moved this frame, covering its whole view.
void VFX_ScreenFlash::LateUpdate() {
  if (CameraRenderTexture* pass = Pass()) {
    pass->SetFlash(color, alpha);
    ShowSprite(false);
    return;
  }
  if (!sprite) return;
  sprite->color = {color.r, color.g, color.b, alpha};
  ShowSprite(alpha > 0.0f);
  const Camera* camera = Camera::Main(GetScene());
  if (!camera) return;
  const Vec3 eye = camera->GetTransform().Position();
  GetTransform().SetPosition({eye.x, eye.y, eye.z + depth});
  const float height = 2.0f * camera->orthographicSize;
  const float width = 2.0f * camera->HalfWidth();
  sprite->size = {width * 1.1f, height * 1.1f};
}

}  // namespace quobble
