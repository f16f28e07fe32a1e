#include "camera_fx/VFX_PhysicalParticleEmitter.h"

#include <cmath>

#include "camera_fx/VFX_PhysicalParticle.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace quobble {

void VFX_PhysicalParticleEmitter::OnEnable() {
  if (emitOnEnable) Emit();
}

void VFX_PhysicalParticleEmitter::Emit() {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !vfxTemplate) return;
  const Vec3 at = GetTransform().Position() + offset;
  for (int i = 0; i < spawnCount; ++i)
    if (SceneObject* piece = pool->Spawn(vfxTemplate, at, 0.0f, Level::Root())) Launch(*piece);
}

void VFX_PhysicalParticleEmitter::Launch(SceneObject& piece) {
  Random& random = GetEffectsRandom();
  const float scale = random.Range(sizeMin, sizeMax) * sizeMultiplier;
  piece.transform.SetLocalScale({scale, scale, scale});
  const float a = random.Range(direction - angle * 0.5f, direction + angle * 0.5f) * kDegToRad;
  const Vec2 d{std::cos(a), std::sin(a)};
  if (Collider* body = piece.GetComponent<Collider>()) {
    body->AddImpulse(d * (random.Range(forceMin, forceMax) * forceMultiplier));
    body->AddTorque(random.Range(torqueMin, torqueMax) * torqueMultiplier);
  }
  if (!spriteList.empty())
    if (auto* sprite = piece.GetComponent<SpriteRenderer>())
      sprite->sprite = spriteList[std::size_t(random.Range(0, int(spriteList.size())))];
  if (auto* particle = piece.GetComponent<VFX_PhysicalParticle>())
    particle->SetLifetime(random.Range(lifetimeMin, lifetimeMax));
}

}  // namespace quobble
