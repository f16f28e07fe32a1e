#pragma once
// Position, z-rotation and scale of a scene object, relative to its parent.
// World values are derived on demand by walking up the parents (hierarchies
// here are a few levels deep), so there is no cached state to go stale.

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace quobble {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& object) : owner(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return owner; }

  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 p) {
    revision += p == localPosition ? 0 : 1;
    localPosition = p;
  }
  float LocalRotation() const { return localRotation; }  // degrees, counter-clockwise
  void SetLocalRotation(float degrees) {
    revision += degrees == localRotation ? 0 : 1;
    localRotation = degrees;
  }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 s) {
    revision += s == localScale ? 0 : 1;
    localScale = s;
  }
  // Counts the changes of this transform's own values and parent (setting a
  // value it already has is none): while it and every parent's stay the same,
  // so does its place in the world.
  std::uint64_t Revision() const { return revision; }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;  // degrees
  void SetRotation(float worldDegrees);
  Vec3 LossyScale() const;

  // Converts between this transform's local space and the world.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* Parent() const { return parent; }
  // Re-parents; with keepWorld the world position and rotation stay as they were.
  void SetParent(Transform* newParent, bool keepWorld = true);
  const std::vector<Transform*>& Children() const { return children; }
  std::size_t ChildCount() const { return children.size(); }
  Transform* GetChild(std::size_t index) const { return children[index]; }
  bool IsChildOf(const Transform* ancestor) const;

 private:
  SceneObject& owner;
  Transform* parent = nullptr;
  std::vector<Transform*> children;  // in the order they were attached
  Vec3 localPosition;
  float localRotation = 0.0f;
  Vec3 localScale{1.0f, 1.0f, 1.0f};
  std::uint64_t revision = 0;
};

}  // namespace quobble
