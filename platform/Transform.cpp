/*
 * Converts between local and world space by recursing through the parents, and keeps both ends of
 * the parent-child link in step. The world setters turn their value into a local one through the
 * parent and pass it to the local setters, which count the revision.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cassert>

#include "platform/SceneObject.h"

namespace quobble {

// Scales, rotates, then moves. With scale 2, rotation 90 and position (10, 0), local (1, 0)
// becomes (2, 0), then (0, 2), then (10, 2) in the parent.
Vec3 Transform::TransformPoint(Vec3 local) const {
  const Vec3 s = localScale;
  const Vec2 scaled{local.x * s.x, local.y * s.y};
  const Vec2 rotated = Rotate(scaled, localRotation);
  const Vec3 inParent{localPosition.x + rotated.x, localPosition.y + rotated.y,
                      localPosition.z + local.z * s.z};
  return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  const Vec2 offset{inParent.x - localPosition.x, inParent.y - localPosition.y};
  const Vec2 unrotated = Rotate(offset, -localRotation);
  const Vec3 s = localScale;
  // A zero scale cannot be undone, so that axis gives 0 instead of dividing by zero.
  return {s.x != 0.0f ? unrotated.x / s.x : 0.0f, s.y != 0.0f ? unrotated.y / s.y : 0.0f,
          s.z != 0.0f ? (inParent.z - localPosition.z) / s.z : 0.0f};
}

Vec3 Transform::Position() const {
  return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

float Transform::Rotation() const {
  return parent ? parent->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(parent ? worldDegrees - parent->Rotation() : worldDegrees);
}

Vec3 Transform::LossyScale() const {
  if (!parent) return localScale;
  const Vec3 p = parent->LossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  assert(!(newParent && newParent->IsChildOf(this)) && "a transform cannot be its own ancestor");
  if (newParent == parent) return;
  // Read before the link changes, since both depend on the old parent.
  const Vec3 worldPos = Position();
  const float worldRot = Rotation();
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  ++revision;
  if (parent) parent->children.push_back(this);
  // The local scale is left alone, so the world scale may change even here.
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  // Last, so that hooks see the new parent and place.
  owner.OnParentChanged();
}

}  // namespace quobble
