#include "app/FrameBlend.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace quobble {
namespace {

// kCanvasJump for an element below a screen canvas, otherwise kJump.
float JumpOf(const SceneObject& object) {
  if (!object.GetComponent<RectTransform>()) return FrameBlend::kJump;
  const Canvas* root = nullptr;
  for (const Transform* t = &object.transform; t; t = t->Parent())
    if (const Canvas* canvas = t->Owner().GetComponent<Canvas>()) root = canvas;
  const bool screen = root && root->renderMode == CanvasMode::ScreenSpace;
  return screen ? FrameBlend::kCanvasJump : FrameBlend::kJump;
}

}  // namespace

void FrameBlend::Capture(const Scene& scene) {
  const auto& objects = scene.Objects();
  from.resize(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneObject& object = *objects[i];
    Place& place = from[i];
    // The object's kind of units is looked up once, when it first takes this place.
    if (place.object != &object) place.jump = JumpOf(object);
    place.object = &object;
    place.position = object.transform.LocalPosition();
    place.rotation = object.transform.LocalRotation();
    place.active = object.ActiveInHierarchy();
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
    const float jump = place.jump;
    if (std::abs(step.x) > jump || std::abs(step.y) > jump || std::abs(step.z) > jump ||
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
