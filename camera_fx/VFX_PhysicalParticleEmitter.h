#pragma once
// Throws physical debris: each Emit takes `spawnCount` pieces of `vfxTemplate`
// from the pool at the emitter's position + `offset`, gives each a size, a
// picture from `spriteList`, a lifetime, an impulse inside the launch cone
// (`direction` ± `angle`/2 degrees, 0 = right, 90 = up) and a spin.

#include <string>
#include <vector>

#include "core/SingleInstance.h"

namespace quobble {

class VFX_PhysicalParticleEmitter : public Component {
 public:
  const ObjectTemplate* vfxTemplate = nullptr;  // collider, sprite, VFX_PhysicalParticle
  int spawnCount = 4;
  Vec3 offset;
  std::vector<std::string> spriteList;
  float lifetimeMin = 10.0f, lifetimeMax = 10.0f;  // s
  float sizeMin = 0.8f, sizeMax = 1.2f, sizeMultiplier = 1.0f;
  float forceMin = 2.0f, forceMax = 4.0f, forceMultiplier = 1.0f;  // impulse, mass × units / s
  float torqueMin = -0.05f, torqueMax = 0.05f, torqueMultiplier = 1.0f;
  float angle = 90.0f;        // degrees: width of the launch cone
  float direction = 90.0f;    // degrees: centre of the cone
  bool emitOnEnable = false;  // one emission each time the object is enabled (spawned)

  void Emit();

  void OnEnable() override;

 private:
  void Launch(SceneObject& piece);
};

}  // namespace quobble
