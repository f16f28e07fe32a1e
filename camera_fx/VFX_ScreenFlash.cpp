#include "camera_fx/VFX_ScreenFlash.h"

#include <algorithm>

#include "core/ComfortManager.h"
#include "platform/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace quobble {

void VFX_ScreenFlash::OnCreate() {
  sprite = GetComponent<SpriteRenderer>();
  if (sprite) sprite->SetEnabled(false);
}

void VFX_ScreenFlash::Flash(Color color, float strength, float duration) {
  ComfortManager* comfort = ComfortManager::Instance();
  if (comfort && !comfort->RequestFlash()) return;
  if (sprite) sprite->color = {color.r, color.g, color.b, 0.0f};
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

// Follows the camera after it has moved this frame, covering its whole view.
void VFX_ScreenFlash::LateUpdate() {
  if (!sprite) return;
  sprite->color.a = alpha;
  const bool shown = alpha > 0.0f;
  if (sprite->Enabled() != shown) sprite->SetEnabled(shown);
  const Camera* camera = Camera::Main(GetScene());
  if (!camera) return;
  const Vec3 eye = camera->GetTransform().Position();
  GetTransform().SetPosition({eye.x, eye.y, eye.z + depth});
  const float height = 2.0f * camera->orthographicSize;
  const float width = 2.0f * camera->HalfWidth();
  sprite->size = {width * 1.1f, height * 1.1f};
}

}  // namespace quobble
