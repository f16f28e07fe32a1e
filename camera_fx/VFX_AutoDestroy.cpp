#include "camera_fx/VFX_AutoDestroy.h"

#include "core/ObjectPool.h"
#include "platform/render/ParticleSystem.h"

namespace quobble {

void VFX_AutoDestroy::OnCreate() { ps = Object().GetComponentInChildren<ParticleSystem>(true); }

void VFX_AutoDestroy::OnEnable() { StartRoutine(autoDestroyRoutine(ps ? ps->duration : 0.0f)); }

Routine VFX_AutoDestroy::autoDestroyRoutine(float duration) {
  for (float left = duration; left > 0.0f; left -= GetTime().deltaTime) co_await NextFrame{};
  ObjectPool* pool = ObjectPool::Instance();
  if (usePool && pool)
    pool->AddObjectToPool(&Object());
  else
    GetScene().Destroy(Object());
}

}  // namespace quobble
