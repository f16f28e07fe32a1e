// Skin pick-ups along the run: each pattern appended behind another is
// offered the next distance-unlocked skin, placed on the floor block at that
// lifetime in-game distance.

#include "core/GameManager.h"
#include "core/ObjectPool.h"

namespace quobble {

void GameManager::SubscribePatternSpawned() {
  // Pending the terrain manager: BlockManager::OnPatternSpawned.Subscribe(this,
  // &GameManager::OnPatternSpawned).
}

void GameManager::UnsubscribePatternSpawned() {
  // Pending the terrain manager: BlockManager::OnPatternSpawned.Unsubscribe(this).
}

void GameManager::OnPatternSpawned(BlockPattern* bp, float /*distance*/, int /*length*/) {
  if (!bp || nextSkinDistance < 0.0f) return;  // no locked distance skin is left
  if (nextSkinDistance == 0.0f) {
    // Pending the skin manager: nextSkinDistance = GetNextUnlockRequirement(distance),
    // nextSkinID = GetNextUnlockID(distance). Without it nothing is placed.
    return;
  }
  // Pending the terrain and the skin manager: the placement on the floor block
  // at floor(clamp(s - distance, 0, count - 1)), then the next requirement
  // after distance + length + 1.
}

void GameManager::UpdateNextSkin() {
  // Pending the HUD: UIDistanceDisplay.setNewSkinValue(nextSkinDistance).
}

void GameManager::RemoveAllCollectableSkins() {
  ObjectPool* pool = ObjectPool::Instance();
  for (SceneObject* pickUp : collectableSkinList)
    if (pool && pickUp && pickUp->ActiveInHierarchy()) pool->AddObjectToPool(pickUp);
  collectableSkinList.clear();
}

}  // namespace quobble
