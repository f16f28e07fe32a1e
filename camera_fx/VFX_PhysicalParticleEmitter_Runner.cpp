#include "camera_fx/VFX_PhysicalParticleEmitter_Runner.h"

#include "core/GameManager.h"
#include "runner/RunnerPhysicsLogic.h"

namespace quobble {

void VFX_PhysicalParticleEmitter_Runner::FollowSpeed(float v) {
  direction = (v - 1.0f) * directionVelocityMultiplier + 90.0f;
  angle = 90.0f - (v - 1.0f) * angleVelocityMultiplier;
  forceMultiplier = (v - 1.0f) / 7.0f + 1.0f;
  sizeMultiplier = (v - 1.0f) / 10.0f + 1.0f;
}

void VFX_PhysicalParticleEmitter_Runner::Update() {
  const GameManager* director = GameManager::Instance();
  const RunnerPhysicsLogic* runner = director ? director->MainRunnerPhysicsLogic() : nullptr;
  if (runner) FollowSpeed(runner->CurrentVelocity());
}

}  // namespace quobble
