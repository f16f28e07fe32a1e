#pragma once
// The runner's debris emitter: every frame while the director has a main
// runner, the launch cone follows its speed v. At speed 1 the debris flies
// straight up in a 90° cone; faster running tilts the cone, narrows it, and
// throws bigger pieces harder. The runner's feet carry one each (made from
// ParticleLogic_Foot's emitterTemplate), emitting at each of their steps.

#include "camera_fx/VFX_PhysicalParticleEmitter.h"

namespace quobble {

class VFX_PhysicalParticleEmitter_Runner : public VFX_PhysicalParticleEmitter {
 public:
  float directionVelocityMultiplier = 5.0f;  // degrees per unit of speed
  float angleVelocityMultiplier = 5.0f;      // degrees per unit of speed

  // Sets the cone for speed v (units / s).
  void FollowSpeed(float v);

  void Update() override;
};

}  // namespace quobble
