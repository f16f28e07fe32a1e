#include "skins/SkinManager.h"

#include "analytics/AnalyticsManager.h"
#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/anim/SkeletonData.h"
#include "runner/RunnerAnimationLogic.h"
#include "skins/TrailManager.h"

namespace quobble {

using Unlock = SkinData::UnlockCondition;

void SkinManager::OnCreate() {
  skeletonData = skeletonDataAsset.get();
  defaultSkin = skeletonData ? skeletonData->FindSkin(kDefaultSkinName) : nullptr;
  if (!defaultSkin)
    Log::Error("The runner's skeleton data has no \"Base\" skin; its first skin stands in");
  BuildCatalogue();
  initialized = true;
}

void SkinManager::BuildCatalogue() {
  skinDataList = {
      {"Base", "Base", "", "skin_base", Unlock::none, 0},
      {"BallHead", "BallHead", "", "skin_ballhead", Unlock::none, 0},
      {"CatFace", "CatFace", "", "skin_catface", Unlock::none, 0},
      {"Panda", "Panda", "GridTest", "skin_panda", Unlock::none, 0},
      {"Bunny", "Bunny", "", "skin_bunny", Unlock::none, 0},
      {"Crown", "Crown", "Crown", "skin_crown", Unlock::currency, 250},
      {"Globe", "Globe", "CatTemp", "skin_globe", Unlock::currency, 250},
      {"Pighead", "Pighead", "", "skin_pighead", Unlock::currency, 250},
      {"Hitman", "Hitman", "", "skin_hitman", Unlock::currency, 1000},
      {"Mystery", "Mystery", "Mystery", "skin_mystery", Unlock::currency, 1000},
      {"Smilemask", "Smilemask", "", "skin_smilemask", Unlock::currency, 2500},
      {"Batman", "Batman", "Batman", "skin_batman", Unlock::currency, 2500},
      {"Rooster", "Rooster", "Rooster", "skin_rooster", Unlock::currency, 5000},
      {"Pacman", "Pacman", "", "skin_pacman", Unlock::currency, 5000},
      {"TronTT", "Tron", "Tron", "skin_tron", Unlock::currency, 7500},
      {"Ninja", "Ninja", "Ninja", "skin_ninja", Unlock::currency, 10000},
      {"GhostFace", "GhostFace", "Ghost", "skin_ghostface", Unlock::distance, 500},
      {"HeartGlasses", "HeartGlasses", "Rainbow", "skin_heartglasses", Unlock::distance, 1000},
      {"Santahat", "Santahat", "", "skin_santahat", Unlock::distance, 2500},
      {"Streetfighter", "Streetfighter", "Streetfighter", "skin_streetfighter", Unlock::distance,
       5000},
      {"DJ", "DJ", "DJ", "skin_dj", Unlock::distance, 10000},
      {"Zombie", "Zombie", "Zombie", "skin_zombie", Unlock::distance, 15000},
      {"ChineseOperaFacial", "ChineseOperaFacial", "", "skin_chineseoperafacial", Unlock::distance,
       20000},
      {"Monkeyking", "Monkeyking", "Monkeyking", "skin_monkeyking", Unlock::distance, 30000},
      {"Megaman", "Megaman", "Megaman", "skin_megaman", Unlock::distance, 40000},
      {"BigmouthTT", "Bigmouth", "Bigmouth", "skin_bigmouth", Unlock::distance, 45000},
      {"Scarecrow", "Scarecrow", "Scarecrow", "skin_scarecrow", Unlock::distance, 50000},
  };
}

void SkinManager::OnEnable() { StartRoutine(InitSkin()); }

Routine SkinManager::InitSkin() {
  co_await WaitWhile{[this] {
    const GameManager* director = GameManager::Instance();
    return !director || !director->MainRunner() || !director->Initialized() || !initialized;
  }};
  if (PlayerSave* record = Record()) {
    const std::string skin = record->selectedSkin;  // copies: ApplySkin writes both back
    const std::string trail = record->selectedTrail;
    ApplySkin(skin, trail, false, false);
  }
  GrantEarnedSkins();
}

void SkinManager::GrantEarnedSkins() {
  const PlayerSave* record = Record();
  const float total = record ? record->stat_dist_totalIngame : 0.0f;  // m
  for (const SkinData& skin : skinDataList) {
    const bool earned =
        skin.unlockCondition == Unlock::distance && total >= static_cast<float>(skin.requirement);
    if (skin.unlockCondition == Unlock::none || earned) UnlockSkin(skin.SkinID());
  }
}

void SkinManager::LateUpdate() {
  const GameManager* director = GameManager::Instance();
  const PlayerSave* record = Record();
  RunnerAnimationLogic* runner = director ? director->MainRunnerAnimationLogic() : nullptr;
  if (!record || !runner || runner == dressedRunner) return;
  Dress(runner, GetSkin(record->selectedSkin), false, false);
  dressedRunner = runner;
}

PlayerSave* SkinManager::Record() {
  GameManager* director = GameManager::Instance();
  return director ? &director->currentPlayerSave : nullptr;
}

const SkinData* SkinManager::GetSkinData(const std::string& id) const {
  for (const SkinData& skin : skinDataList)
    if (skin.SkinID() == id) return &skin;
  return nullptr;
}

const Skin* SkinManager::GetSkin(const std::string& id) const {
  const SkinData* data = id.empty() ? nullptr : GetSkinData(id);
  if (!data) return defaultSkin;
  const Skin* skin = skeletonData ? skeletonData->FindSkin(data->SkeletonID()) : nullptr;
  return skin ? skin : defaultSkin;
}

bool SkinManager::IsUnlocked(const std::string& id) const {
  if (const PlayerSave* record = Record())
    for (const std::string& owned : record->unlockedSkinIDs)
      if (owned == id) return true;
  const SkinData* data = GetSkinData(id);
  return data && data->unlockCondition == Unlock::none;
}

void SkinManager::UnlockSkin(const std::string& id) {
  PlayerSave* record = Record();
  if (!record) return;
  for (const std::string& owned : record->unlockedSkinIDs)
    if (owned == id) return;
  const SkinData* data = GetSkinData(id);
  if (data && data->unlockCondition != Unlock::distance && id != kDefaultSkinName) {
    AnalyticsManager::skinUnlock(id);
    AnalyticsManager::milestone_skin(id);
  }
  record->unlockedSkinIDs.push_back(id);
  OnSkinLockChange.Raise(id);
}

void SkinManager::RelockSkin(const std::string& id) {
  PlayerSave* record = Record();
  if (!record) return;
  std::vector<std::string>& owned = record->unlockedSkinIDs;
  std::erase(owned, id);
  OnSkinLockChange.Raise(id);
}

int SkinManager::UnlockCount() const {
  const PlayerSave* record = Record();
  return record ? static_cast<int>(record->unlockedSkinIDs.size()) : 0;
}

std::string SkinManager::OwnedTotal(const Culture& culture) const {
  return TextFormat::Format(culture, "{0}/{1}", {UnlockCount(), TotalSkinCount()});
}

const SkinData* SkinManager::NextDistanceSkin(float distance) const {
  const SkinData* next = nullptr;
  for (const SkinData& skin : skinDataList) {
    const float required = static_cast<float>(skin.requirement);  // m
    if (skin.unlockCondition != Unlock::distance || required < distance) continue;
    if (IsUnlocked(skin.SkinID())) continue;
    if (!next || skin.requirement < next->requirement) next = &skin;  // earlier wins on ties
  }
  return next;
}

float SkinManager::GetNextUnlockRequirement(float distance) const {
  const SkinData* next = NextDistanceSkin(distance);
  return next ? static_cast<float>(next->requirement) : -1.0f;
}

std::string SkinManager::GetNextUnlockID(float distance) const {
  const SkinData* next = NextDistanceSkin(distance);
  return next ? next->SkinID() : std::string();
}

bool SkinManager::BuySkin(const std::string& id) {
  PlayerSave* record = Record();
  const SkinData* data = GetSkinData(id);
  if (!record || !data || data->unlockCondition != Unlock::currency || IsUnlocked(id)) return false;
  if (record->coins < data->requirement) return false;
  record->coins -= data->requirement;
  UnlockSkin(id);
  ApplySkin(id, data->TrailID(), true, true);
  return true;
}

void SkinManager::ApplySkin(const std::string& id, const std::string& trailID, bool playAnimation,
                            bool pausePhysics) {
  const GameManager* director = GameManager::Instance();
  RunnerAnimationLogic* runner = director ? director->MainRunnerAnimationLogic() : nullptr;
  const Skin* skin = GetSkin(id);
  Dress(runner, skin, playAnimation, pausePhysics);
  dressedRunner = runner;
  OnSkinApplied.Raise(skin);
  if (TrailManager* trails = TrailManager::Instance()) trails->ApplyAttachment(trailID);
  if (PlayerSave* record = Record()) {
    record->selectedSkin = id;
    record->selectedTrail = trailID;
  }
}

void SkinManager::Dress(RunnerAnimationLogic* runner, const Skin* skin, bool playAnimation,
                        bool pausePhysics) {
  if (runner) runner->ApplySkin(skin, playAnimation, pausePhysics);
}

}  // namespace quobble
