#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include "platform/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace quobble {

void Collider::SetPoints(std::vector<Vec2> outline) {
  points = std::move(outline);
  if (world) world->Rebuild(*this);
}

void Collider::AddImpulse(Vec2 impulse) {
  if (body && bodyKind == BodyKind::Dynamic)
    body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void Collider::AddTorque(float impulse) {
  if (body && bodyKind == BodyKind::Dynamic) body->ApplyAngularImpulse(impulse, true);
}

Vec2 Collider::Velocity() const {
  if (!body) return {};
  const b2Vec2 v = body->GetLinearVelocity();
  return {v.x, v.y};
}

void Collider::FindOverlaps(std::vector<Collider*>& out) const {
  if (world) world->FindOverlaps(*this, out);
}

void Collider::OnEnable() {
  // Pooled objects are first enabled at load, often with no world to join: the
  // record of the outline gets its storage then, not when play adds the body.
  built.points.reserve(points.size());
  if (auto* physics = dynamic_cast<PhysicsWorld*>(GetScene().Physics())) physics->Add(*this);
}

void Collider::OnDisable() {
  if (world) world->Remove(*this);
}

bool Collider::ChainUnchanged() const {
  int i = 0;
  for (const Transform* t = &GetTransform(); t; t = t->Parent(), ++i)
    if (i >= chainLength || chain[i].transform != t || chain[i].revision != t->Revision())
      return false;
  return i == chainLength;
}

void Collider::MarkChain() {
  int i = 0;
  for (const Transform* t = &GetTransform(); t; t = t->Parent(), ++i) {
    if (i == kChainMarks) {
      chainLength = -1;  // deeper than the marks hold: always worked out
      return;
    }
    chain[i] = {t, t->Revision()};
  }
  chainLength = i;
}

// Objects may be destroyed without being disabled first (scene clear).
Collider::~Collider() {
  if (world) world->Remove(*this);
}

}  // namespace quobble
