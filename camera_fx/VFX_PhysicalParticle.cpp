#include "camera_fx/VFX_PhysicalParticle.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "core/ObjectPool.h"
#include "platform/physics/Collider.h"

namespace quobble {

void VFX_PhysicalParticle::OnEnable() {
  lifetime = std::numeric_limits<float>::max();
  isTouchingGround = false;
  isTouchingCeiling = false;
  GameManager::OnSmash.Subscribe(this, &VFX_PhysicalParticle::OnSmash);
  StartRoutine(lifetimeRoutine());
}

void VFX_PhysicalParticle::OnDisable() { GameManager::OnSmash.Unsubscribe(this); }

// The first step runs at once, before the emitter sets the lifetime: a
// lifetime L ends about L seconds later, in 0.25 s steps.
Routine VFX_PhysicalParticle::lifetimeRoutine() {
  while (lifetime > 0.0f) {
    lifetime -= kLifetimeStep;
    if (lifetime <= 0.0f) {
      ReturnToPool();
      co_return;
    }
    co_await WaitSeconds{kLifetimeStep};
  }
}

void VFX_PhysicalParticle::OnContactBegin(Collider& other) {
  const SceneObject& object = other.Object();
  if (object.layer == GlobalSettings::layer_ground) isTouchingGround = true;
  // Only ever set here: a contact with a ceiling block farther away (the next
  // one along) leaves a touch of the block above standing.
  if (object.layer == GlobalSettings::layer_ceiling &&
      std::fabs(GetTransform().Position().x - object.transform.Position().x) < 0.5f)
    isTouchingCeiling = true;
  const GameManager* director = GameManager::Instance();
  if (director && director->IsSmashing() && isTouchingGround && isTouchingCeiling) ReturnToPool();
}

void VFX_PhysicalParticle::OnContactEnd(Collider& other) {
  const int layer = other.Object().layer;
  if (layer == GlobalSettings::layer_ground) isTouchingGround = false;
  if (layer == GlobalSettings::layer_ceiling) isTouchingCeiling = false;
}

void VFX_PhysicalParticle::OnSmash() {
  if (!isTouchingGround) return;
  Collider* body = GetComponent<Collider>();
  if (!body) return;
  Random& random = GetEffectsRandom();
  const Vec2 direction{random.Range(-0.1f, 0.1f), 1.0f};
  body->AddImpulse(direction * random.Range(2.5f, 3.0f));
}

void VFX_PhysicalParticle::ReturnToPool() {
  if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
}

}  // namespace quobble
