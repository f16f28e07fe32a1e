#pragma once
// One piece of physical debris: a dynamic body that bounces on the terrain.
// Its lifetime counts down in steps of 0.25 scaled seconds; a piece caught
// between the floor and the closing ceiling during a smash is crushed (back
// to the pool at once), and a piece lying on the floor hops up when the
// ceiling hits.

#include <limits>

#include "core/SingleInstance.h"

namespace quobble {

class Collider;

class VFX_PhysicalParticle : public Component {
 public:
  static constexpr float kLifetimeStep = 0.25f;  // s, scaled

  float lifetime = std::numeric_limits<float>::max();  // s left; set by the emitter
  bool isTouchingGround = false;
  bool isTouchingCeiling = false;

  void SetLifetime(float value) { lifetime = value; }

  void OnEnable() override;
  void OnDisable() override;
  void OnContactBegin(Collider& other) override;
  void OnContactEnd(Collider& other) override;

 private:
  Routine lifetimeRoutine();
  void OnSmash();
  void ReturnToPool();
};

}  // namespace quobble
