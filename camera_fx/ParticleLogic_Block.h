#pragma once
// The dust of one ceiling column: emits only while the ceiling trembles (a
// trickle over time and a puff per distance the shaking block moves), moves
// with its block while it shakes, and returns to the pool once its block is
// gone. The streaming spawns one on every second ceiling block.

#include "core/SingleInstance.h"

namespace quobble {

class ParticleSystem;

class ParticleLogic_Block : public Component {
 public:
  SceneObject* attachedBlock = nullptr;
  Vec3 offset;                     // from the block's position to the middle of its underside
  ParticleSystem* myPS = nullptr;  // found on creation
  bool curShakingStatus = false;
  float rateOverTime = 1.0f;       // particles / s while shaking
  float rateOverDistance = 14.0f;  // particles per world unit the block moves while shaking

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetEmission(float overTime, float distanceMultiplier);
};

}  // namespace quobble
