#pragma once
// The runner's foot: on each step event of its foot it throws a few pebbles
// (its own debris emitter, made from `emitterTemplate` as a child on
// creation) and puffs its foot smoke.
//
// While enabled it listens to the runner animation's footstep events
// (RunnerAnimationLogic::onSkeletonAnimationEvent).

#include "core/SingleInstance.h"
#include "runner/RunnerAnimationLogic.h"

namespace quobble {

class ParticleSystem;
class VFX_PhysicalParticleEmitter;

class ParticleLogic_Foot : public Component {
 public:
  const ObjectTemplate* emitterTemplate = nullptr;  // a VFX_PhysicalParticleEmitter
  ParticleSystem* ps_footSmoke = nullptr;
  int myEvent = 0;                                   // ParticleLogic_Step::leftStep or rightStep
  VFX_PhysicalParticleEmitter* myEmitter = nullptr;  // made on creation

  void animationEvent(int sEvent);

  void OnEnable() override;
  void OnDisable() override;

  void OnCreate() override;

 private:
  void OnStep(skeletonEvent sEvent) { animationEvent(int(sEvent)); }
};

}  // namespace quobble
