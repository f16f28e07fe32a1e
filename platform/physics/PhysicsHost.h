#pragma once
// Owns the scene's PhysicsWorld for the lifetime of its object and installs it
// with Scene::SetPhysics on creation. Put it on an object made before any
// object with a collider is activated.

#include "platform/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace quobble {

class PhysicsHost : public Component {
 public:
  PhysicsWorld world;

  void OnCreate() override;
  ~PhysicsHost() override;
};

}  // namespace quobble
