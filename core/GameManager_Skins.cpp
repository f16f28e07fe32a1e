// Skin pick-ups along the run: each pattern appended behind another is
// offered the next distance-unlocked skin, placed on the floor block at that
// lifetime in-game distance.

#include <optional>

#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "runner/CollectableLogic_Skin.h"
#include "skins/SkinManager.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"
#include "ui/UIDistanceDisplay.h"

namespace quobble {

void GameManager::SubscribePatternSpawned() {
  UnsubscribePatternSpawned();  // never twice
  BlockManager::OnPatternSpawned.Subscribe(this, &GameManager::OnPatternSpawned);
}

void GameManager::UnsubscribePatternSpawned() { BlockManager::OnPatternSpawned.Unsubscribe(this); }

void GameManager::OnPatternSpawned(BlockPattern* bp, float distance, float length) {
  if (!bp || nextSkinDistance < 0.0f) return;  // no locked distance skin is left
  const SkinManager* skins = SkinManager::Instance();
  if (!skins) return;
  if (nextSkinDistance == 0.0f) {
    nextSkinDistance = skins->GetNextUnlockRequirement(distance);
    nextSkinID = skins->GetNextUnlockID(distance);
  }
  if (!PlaceSkinPickUp(*bp, distance, length, nextSkinDistance)) return;
  // The skin after the one this pattern offered.
  nextSkinDistance = skins->GetNextUnlockRequirement(distance + length + 1.0f);
  nextSkinID = skins->GetNextUnlockID(distance + length + 1.0f);
}

bool GameManager::PlaceSkinPickUp(BlockPattern& bp, float distance, float length, float s) {
  const bool inPattern = distance <= s && s <= distance + length;
  const bool running =
      currentGameState == GameState::Starting || currentGameState == GameState::InGame;
  const std::optional<Vec3> floor = inPattern && running ? bp.FloorAt(s) : std::nullopt;
  if (!floor) return false;
  const Vec3 at = *floor + skinOffset + Vec3{0.0f, 0.0f, 2.0f};
  // The pick-up collectable may be missing from the scene: the skin is offered all the same.
  ObjectPool* pool = ObjectPool::Instance();
  SceneObject* pickUp =
      pool && SkinTemplate ? pool->Spawn(SkinTemplate, at, 0.0f, Level::Root()) : nullptr;
  if (!pickUp) return true;
  if (auto* skin = pickUp->GetComponent<CollectableLogic_Skin>()) skin->SetSkinID(nextSkinID);
  collectableSkinList.push_back(pickUp);
  return true;
}

void GameManager::UpdateNextSkin() {
  if (UIDistanceDisplay* bar = UIDistanceDisplay::Instance())
    bar->setNewSkinValue(nextSkinDistance);
}

void GameManager::RemoveAllCollectableSkins() {
  ObjectPool* pool = ObjectPool::Instance();
  for (SceneObject* pickUp : collectableSkinList)
    if (pool && pickUp && pickUp->ActiveInHierarchy()) pool->AddObjectToPool(pickUp);
  collectableSkinList.clear();
}

}  // namespace quobble
