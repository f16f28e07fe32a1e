#pragma once
// The runner's foot: on each step event of its foot it throws a few pebbles
// (its own debris emitter, made from `emitterTemplate` as a child on
// creation) and puffs its foot smoke.
//
// Pending: the runner's animation (RunnerAnimationLogic) raises the step
// events; while enabled this component subscribes animationEvent to its
// onSkeletonAnimationEvent.

#include "core/SingleInstance.h"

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

  void OnCreate() override;
};

}  // namespace quobble
