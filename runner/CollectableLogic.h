#pragma once
// Base of every pick-up the runner takes by touching it: a pooled object with
// a trigger collider. The runner is known by its motion component; anything
// else that enters is ignored, and a pick-up is taken at most once each time
// it is taken from the pool.

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class ObjectTemplate;

class CollectableLogic : public Component {
 public:
  const ObjectTemplate* collectVFX = nullptr;  // effect spawned when taken, or none
  Vec3 offset{};                               // effect position relative to the pick-up

  bool Collected() const { return collected; }

  void OnEnable() override { collected = false; }
  void OnTriggerEnter(Collider& other) final;

 protected:
  // Spawns the collect effect; subclasses add their own steps after it.
  virtual void OnCollected();
  // Hands this pick-up back to the object pool.
  void ReturnToPool();

 private:
  bool collected = false;  // taken already in this activation
};

}  // namespace quobble
