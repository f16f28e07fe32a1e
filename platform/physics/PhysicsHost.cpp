#include "platform/physics/PhysicsHost.h"

#include "platform/Scene.h"

namespace quobble {

void PhysicsHost::OnCreate() { GetScene().SetPhysics(&world); }

PhysicsHost::~PhysicsHost() {
  Scene& scene = Object().GetScene();
  if (scene.Physics() == &world) scene.SetPhysics(nullptr);
}

}  // namespace quobble
