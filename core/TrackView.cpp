#include "core/TrackView.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "platform/Camera.h"

namespace quobble {

Vec3 TrackView::ViewportToWorldPoint(Vec3 viewport) const {
  return {centre.x + (viewport.x - 0.5f) * 2.0f * HalfWidth(),
          centre.y + (viewport.y - 0.5f) * 2.0f * halfHeight, centre.z + viewport.z};
}

Vec3 TrackView::WorldToViewportPoint(Vec3 world) const {
  return {(world.x - centre.x) / (2.0f * HalfWidth()) + 0.5f,
          (world.y - centre.y) / (2.0f * halfHeight) + 0.5f, world.z - centre.z};
}

std::optional<Vec3> TrackView::ViewportToWorld(const Scene& scene, Vec3 viewport) {
  if (const TrackView* view = Instance()) return view->ViewportToWorldPoint(viewport);
  if (const Camera* camera = Camera::Main(scene)) return camera->ViewportToWorldPoint(viewport);
  return std::nullopt;
}

std::optional<float> TrackView::ViewportX(const Scene& scene, Vec3 world) {
  if (const TrackView* view = Instance()) return view->WorldToViewportPoint(world).x;
  if (const Camera* camera = Camera::Main(scene)) return camera->WorldToViewportPoint(world).x;
  return std::nullopt;
}

void TrackView::LateUpdate() {
  const GameManager* director = GameManager::Instance();
  const SceneObject* runner = director ? director->MainRunner() : nullptr;
  if (!runner) return;
  const Vec3 at = runner->transform.Position();
  // The runner stands at cameraFollowOffsetX of the width; a runner sent in
  // behind (after a crush) does not pull the view back.
  const float lead = (0.5f - GlobalSettings::cameraFollowOffsetX) * 2.0f * HalfWidth();
  centre.x = std::max(centre.x, at.x + lead);
  centre.y = at.y + GlobalSettings::cameraFollowOffsetYNormal;
}

}  // namespace quobble
