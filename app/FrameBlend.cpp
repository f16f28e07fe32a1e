#include "app/FrameBlend.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"

namespace quobble {

void FrameBlend::Capture(const Scene& scene) {
  const auto& objects = scene.Objects();
  from.resize(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneObject& object = *objects[i];
    from[i] = {&object, object.transform.LocalPosition(), object.transform.LocalRotation(),
               object.ActiveInHierarchy()};
  }
}

void FrameBlend::Apply(const Scene& scene, float t) {
  moved.clear();
  t = Clamp01(t);
  const auto& objects = scene.Objects();
  const std::size_t count = std::min(from.size(), objects.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Place& place = from[i];
    SceneObject& object = *objects[i];
    if (place.object != &object || !place.active || !object.ActiveInHierarchy()) continue;
    Transform& transform = object.transform;
    const Vec3 now = transform.LocalPosition();
    const float turn = transform.LocalRotation() - place.rotation;
    const Vec3 step = now - place.position;
    if (step.x == 0.0f && step.y == 0.0f && step.z == 0.0f && turn == 0.0f) continue;
    if (std::abs(step.x) > kJump || std::abs(step.y) > kJump || std::abs(step.z) > kJump ||
        std::abs(turn) > kTurnJump)
      continue;
    moved.push_back({&transform, now, transform.LocalRotation()});
    transform.SetLocalPosition(place.position + step * t);
    transform.SetLocalRotation(place.rotation + turn * t);
  }
}

void FrameBlend::Restore() {
  for (const Moved& m : moved) {
    m.transform->SetLocalPosition(m.position);
    m.transform->SetLocalRotation(m.rotation);
  }
  moved.clear();
}

}  // namespace quobble
