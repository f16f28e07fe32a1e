#include "camera_fx/VFXManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "camera_fx/VFX_ScreenFlash.h"
#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "core/TrackView.h"
#include "terrain/BlockManager.h"

namespace quobble {

const ObjectTemplate* VFXManager::GetRandomFirework() {
  if (VFX_FireworkList.empty()) return nullptr;
  return VFX_FireworkList[std::size_t(GetEffectsRandom().Range(0, int(VFX_FireworkList.size())))];
}

SceneObject* VFXManager::Spawn(const ObjectTemplate* effect, Vec3 position) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !effect) return nullptr;
  return pool->Spawn(effect, position, effect->Rotation(), Level::Root());
}

void VFXManager::OnEnable() {
  killPoints.reserve(64);
  GameManager::OnSmash.Subscribe(this, &VFXManager::OnSmash);
}

void VFXManager::OnDisable() { GameManager::OnSmash.Unsubscribe(this); }

// The crush columns nearest the middle of the track view burst, at most
// kMaxImpactColumns of them, so one impact stays inside the frame budget. The
// track view is the same on every screen, so every screen bursts the same
// columns and the effects' draws stay the same too.
void VFXManager::OnSmash() {
  if (VFX_ScreenFlash* flash = VFX_ScreenFlash::Instance())
    flash->Flash(impactFlashColor, impactFlashStrength, impactFlashTime);
  const BlockManager* terrain = BlockManager::Instance();
  const std::optional<Vec3> centre = TrackView::ViewportToWorld(GetScene(), {0.5f, 0.5f, 0.0f});
  const std::optional<Vec3> edge = TrackView::ViewportToWorld(GetScene(), {1.0f, 0.5f, 0.0f});
  if (!terrain || !centre || !edge || !VFX_Impact) return;
  killPoints.clear();
  terrain->killPoints(killPoints);
  const float middle = centre->x;
  const float halfWidth = edge->x - middle;
  const auto distance = [middle](const Transform* t) {
    return std::fabs(t->Position().x - middle);
  };
  std::sort(killPoints.begin(), killPoints.end(),
            [&](const Transform* a, const Transform* b) { return distance(a) < distance(b); });
  int burst = 0;
  for (const Transform* point : killPoints) {
    if (burst == kMaxImpactColumns || distance(point) > halfWidth + 1.0f) break;
    Spawn(VFX_Impact, point->Position());
    ++burst;
  }
}

}  // namespace quobble
