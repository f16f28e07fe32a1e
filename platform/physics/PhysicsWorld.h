#pragma once
// The 2D physics world (Box2D 2.4) of one scene. Install it with
// scene.SetPhysics(&world); colliders enabled in that scene then join it.
//
// One step: bodies of Static and Moved colliders are moved to their objects;
// the world is stepped (no gravity unless set); Dynamic objects are moved to
// their bodies; then the meetings that began or ended during the step are
// handed to the components, in the order they happened. A collider disabled
// before or during that hand-out gets no further callback from the step.
//
// Layers (0..31) meet unless SetLayersMeet turned the pair off.

#include <box2d/b2_math.h>

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Scene.h"

class b2World;

namespace quobble {

class Collider;

class PhysicsWorld : public ScenePhysics {
 public:
  static constexpr int kLayerCount = 32;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Step(float seconds) override;

  void SetGravity(Vec2 gravity);  // units / s²
  void SetLayersMeet(int layerA, int layerB, bool meet);
  bool LayersMeet(int layerA, int layerB) const;

  // Called by Collider.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Rebuild(Collider& collider);

  std::size_t BodyCount() const;

  // Appends to `out` the colliders whose shapes overlap `collider`'s with
  // `collider` placed where its object is now and the others where the last
  // step put them: the meetings the next step would begin or keep, between
  // layers that meet and with one side able to move. Nothing for a collider
  // outside this world.
  void FindOverlaps(const Collider& collider, std::vector<Collider*>& out) const;

  // Recorded by the contact listener during a step.
  struct Meeting {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool begin = true;
  };
  void Record(Meeting meeting);

 private:
  class Listener;
  void SyncBodiesToObjects();
  void SyncDynamicBody(Collider& collider);
  void PlaceBody(Collider& collider);
  void SyncObjectsToBodies();
  void Dispatch();
  void CreateFixtures(Collider& collider);
  void CompactColliders();

  std::unique_ptr<b2World> world;
  std::unique_ptr<Listener> listener;
  // Live, in the order they joined; a removed collider leaves an empty slot
  // until more than half are empty, so that removing is constant time.
  std::vector<Collider*> colliders;
  std::size_t emptySlots = 0;
  std::vector<Meeting> meetings;     // of the current step
  std::vector<Meeting> dispatching;  // being handed out; entries cleared on Remove
  std::vector<Collider*> changed;    // scratch of a step: settings changed since built
  std::bitset<kLayerCount * kLayerCount> separated;  // pairs that do not meet
  bool stepping = false;
  std::vector<Vec2> outlineScratch;   // a collider's outline, scaled
  std::vector<b2Vec2> vertexScratch;  // the same, for Box2D
};

}  // namespace quobble
