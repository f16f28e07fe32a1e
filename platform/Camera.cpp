/*
 * Converts between screen pixels, viewport fractions and world positions, and finds the camera in
 * use. Enabling and disabling keep the scene's tracked list current, and Main searches that list.
 */
#include "platform/Camera.h"

#include "platform/Scene.h"

namespace quobble {

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 centre = GetTransform().Position();
  // Viewport 0.5 is the centre, so x = 1 lands one half width to its right.
  return {centre.x + (viewport.x - 0.5f) * 2.0f * HalfWidth(),
          centre.y + (viewport.y - 0.5f) * 2.0f * HalfHeight(), centre.z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 centre = GetTransform().Position();
  const float hw = HalfWidth();
  const float hh = HalfHeight();
  // A view without extent maps to the middle instead of dividing by zero.
  return {hw > 0.0f ? (world.x - centre.x) / (2.0f * hw) + 0.5f : 0.5f,
          hh > 0.0f ? (world.y - centre.y) / (2.0f * hh) + 0.5f : 0.5f, world.z - centre.z};
}

const Screen& Camera::GetScreen() const { return GetScene().screen; }

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPixels) const {
  const Screen& screen = GetScreen();
  const float w = screen.width > 0 ? float(screen.width) : 1.0f;
  const float h = screen.height > 0 ? float(screen.height) : 1.0f;
  return ViewportToWorldPoint({screenPixels.x / w, screenPixels.y / h, screenPixels.z});
}

Camera* Camera::Main(const Scene& scene) {
  // The cast below holds because OnEnable tracks only cameras under this type.
  for (Component* camera : scene.Tracked(typeid(Camera)))
    if (camera->IsActiveAndEnabled()) return static_cast<Camera*>(camera);
  return nullptr;
}

void Camera::OnEnable() { GetScene().Track(typeid(Camera), this); }
void Camera::OnDisable() { GetScene().Untrack(typeid(Camera), this); }

}  // namespace quobble
