#include "camera_fx/VFX_Wave.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "platform/render/SpriteRenderer.h"

namespace quobble {

void VFX_Wave::Init(float width) {
  if (spriteRef) {
    spriteRef->SetLocalPosition({width * 0.5f, -2.5f, 0.1f});
    spriteRef->SetLocalScale({width, 5.0f, 1.0f});
  }
  StopAllRoutines();
  StartRoutine(Animate());
}

void VFX_Wave::SetColor(Color c) {
  if (!spriteRef) return;
  if (auto* sprite = spriteRef->Owner().GetComponent<SpriteRenderer>()) sprite->color = c;
}

Routine VFX_Wave::Animate() {
  const Vec3 start = GetTransform().Position();
  const Vec3 top = start + Vec3{0.0f, intensity, 0.0f};
  for (float timer = 0.0f; timer < duration; timer += GetTime().deltaTime) {
    const float t = std::clamp(animationCurve.Evaluate(timer / duration), 0.0f, 1.0f);
    GetTransform().SetPosition(Lerp(start, top, t));
    co_await NextFrame{};
  }
  GetTransform().SetPosition(start);
  if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
}

}  // namespace quobble
