#pragma once
// A 2D collider on a scene object, simulated by the PhysicsWorld installed in
// the object's scene. Each collider has its own body:
// - Static: never moves on its own (terrain blocks); its object may still be
//   moved by code, and the body follows at the next step.
// - Moved: positioned by code every step (runner, sensors, pick-ups, markers);
//   it does not push or get pushed, but it meets static colliders and trigger
//   areas and so receives contact and trigger callbacks.
// - Dynamic: simulated (debris); its object follows the body after each step.
//
// Shape: a polygon outline in local coordinates (convex with at most 8 points
// is solid; any other simple outline collides along its edges), or a box of
// `size` centred on `offset`. Rotation and scale of the object are applied.
//
// Settings changed while the collider is live take effect at the next step
// (SetPoints at once).
//
// Callbacks go to every component of both objects, after the step (see
// PhysicsWorld). A collider with isTrigger set makes its meetings trigger
// meetings (OnTriggerEnter/Exit); otherwise they are contacts
// (OnContactBegin/End).

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;

namespace quobble {

class PhysicsWorld;

enum class BodyKind { Static, Moved, Dynamic };
enum class ColliderShape { Polygon, Box };

class Collider : public Component {
 public:
  ColliderShape shape = ColliderShape::Polygon;
  std::vector<Vec2> points;  // polygon outline, local units
  Vec2 size{1.0f, 1.0f};     // box, world units
  Vec2 offset;               // box centre, local
  bool isTrigger = false;
  BodyKind bodyKind = BodyKind::Static;
  float density = 1.0f;  // mass per unit area, dynamic bodies only

  // Replaces the outline; a live collider rebuilds its shape at once.
  void SetPoints(std::vector<Vec2> outline);
  // Dynamic bodies only; ignored otherwise. Impulse in mass × units / s,
  // torque impulse in mass × units² / s.
  void AddImpulse(Vec2 impulse);
  void AddTorque(float impulse);
  Vec2 Velocity() const;
  // True while the collider is part of the simulation.
  bool InWorld() const { return body != nullptr; }
  // Appends the colliders this one overlaps where its object is now, without
  // waiting for the next step (PhysicsWorld::FindOverlaps); nothing while it
  // is not in a world.
  void FindOverlaps(std::vector<Collider*>& out) const;

  void OnEnable() override;
  void OnDisable() override;
  ~Collider() override;

 private:
  friend class PhysicsWorld;
  // The settings the body was built from.
  struct Settings {
    ColliderShape shape = ColliderShape::Polygon;
    std::vector<Vec2> points;
    Vec2 size;
    Vec2 offset;
    bool isTrigger = false;
    BodyKind bodyKind = BodyKind::Static;
    float density = 1.0f;
    bool operator==(const Settings&) const = default;
  };
  // Records the settings a body is built from; the outline is copied into the
  // storage it already has, so re-adding a pooled collider does not allocate.
  void RecordBuilt() {
    built.shape = shape;
    built.points.assign(points.begin(), points.end());
    built.size = size;
    built.offset = offset;
    built.isTrigger = isTrigger;
    built.bodyKind = bodyKind;
    built.density = density;
  }
  // Compared field by field: checked every step, so it must not allocate.
  bool MatchesBuilt() const {
    return shape == built.shape && points == built.points && size == built.size &&
           offset == built.offset && isTrigger == built.isTrigger && bodyKind == built.bodyKind &&
           density == built.density;
  }
  // The transforms from the object up to the root and their revisions when
  // the body was last put in place: while they match, the body is still where
  // the object is, and the step need not work out the world place again.
  struct ChainMark {
    const Transform* transform = nullptr;
    std::uint64_t revision = 0;
  };
  // The game's deepest colliders are four transforms from the root (a block:
  // block, row, pattern, level); a deeper one is placed every step. Thousands
  // of blocks carry these marks, so they hold no more than that.
  static constexpr int kChainMarks = 4;
  bool ChainUnchanged() const;
  void MarkChain();
  ChainMark chain[kChainMarks];
  int chainLength = -1;  // marks in use; -1: none (work the place out)

  Settings built;
  PhysicsWorld* world = nullptr;  // the world the body lives in, while live
  std::size_t worldSlot = 0;      // index in the world's list of colliders, while live
  b2Body* body = nullptr;
  int bodyLayer = 0;  // the object's layer when the filter last ran
  // Where the world last put a dynamic body's object: a different place
  // means code moved it.
  Vec2 synced;
  float syncedRotation = 0.0f;  // degrees
};

}  // namespace quobble
