#include "camera_fx/VFXManager.h"

#include <algorithm>
#include <cmath>

#include "camera_fx/VFX_ScreenFlash.h"
#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/Camera.h"
#include "terrain/BlockManager.h"

namespace quobble {

const ObjectTemplate* VFXManager::GetRandomFirework() {
  if (VFX_FireworkList.empty()) return nullptr;
  return VFX_FireworkList[std::size_t(GetRandom().Range(0, int(VFX_FireworkList.size())))];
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

// The crush columns nearest the middle of the view burst, at most
// kMaxImpactColumns of them, so one impact stays inside the frame budget.
void VFXManager::OnSmash() {
  if (VFX_ScreenFlash* flash = VFX_ScreenFlash::Instance())
    flash->Flash(impactFlashColor, impactFlashStrength, impactFlashTime);
  const BlockManager* terrain = BlockManager::Instance();
  const Camera* camera = Camera::Main(GetScene());
  if (!terrain || !camera || !VFX_Impact) return;
  killPoints.clear();
  terrain->killPoints(killPoints);
  const float middle = camera->GetTransform().Position().x;
  const float halfWidth = camera->HalfWidth();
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
