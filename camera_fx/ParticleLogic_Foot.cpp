#include "camera_fx/ParticleLogic_Foot.h"

#include "camera_fx/VFX_PhysicalParticleEmitter.h"
#include "core/ObjectPool.h"
#include "platform/render/ParticleSystem.h"

namespace quobble {

void ParticleLogic_Foot::OnCreate() {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !emitterTemplate) return;
  SceneObject* emitter =
      pool->Spawn(emitterTemplate, GetTransform().Position(), 0.0f, &GetTransform());
  myEmitter = emitter ? emitter->GetComponent<VFX_PhysicalParticleEmitter>() : nullptr;
}

void ParticleLogic_Foot::OnEnable() {
  RunnerAnimationLogic::onSkeletonAnimationEvent.Subscribe(this, &ParticleLogic_Foot::OnStep);
}

void ParticleLogic_Foot::OnDisable() {
  RunnerAnimationLogic::onSkeletonAnimationEvent.Unsubscribe(this);
}

void ParticleLogic_Foot::animationEvent(int sEvent) {
  if (sEvent != myEvent) return;
  if (myEmitter) myEmitter->Emit();
  if (ps_footSmoke) ps_footSmoke->Play();
}

}  // namespace quobble
