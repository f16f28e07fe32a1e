#pragma once
// Timed removal of a spawned effect: when enabled, it waits out the main
// duration of the first particle system among its object's children (or its
// own), then returns the object to the pool (`usePool`) or destroys it.

#include "core/SingleInstance.h"

namespace quobble {

class ParticleSystem;

class VFX_AutoDestroy : public Component {
 public:
  bool usePool = true;
  ParticleSystem* ps = nullptr;  // found on creation

  void OnCreate() override;
  void OnEnable() override;

 private:
  Routine autoDestroyRoutine(float duration);
};

}  // namespace quobble
