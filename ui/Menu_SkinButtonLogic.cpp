#include "ui/Menu_SkinButtonLogic.h"

#include "core/GameManager.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/Random.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UIText.h"
#include "skins/SkinManager.h"
#include "ui/UISpriteShine.h"

namespace quobble {

void Menu_SkinButtonLogic::OnCreate() {
  if (!artList.empty()) poseIndex = GetEffectsRandom().Range(0, int(artList.size()));
  PlayPose(0.0f);
}

void Menu_SkinButtonLogic::OnEnable() {
  initialized = false;
  SkinManager::OnSkinLockChange.Subscribe(this, &Menu_SkinButtonLogic::SkinLockChanged);
  SkinManager::OnSkinApplied.Subscribe(this, &Menu_SkinButtonLogic::SkinApplied);
  StartRoutine(DelayedInit());
}

void Menu_SkinButtonLogic::OnDisable() {
  SkinManager::OnSkinLockChange.Unsubscribe(this);
  SkinManager::OnSkinApplied.Unsubscribe(this);
}

Routine Menu_SkinButtonLogic::DelayedInit() {
  co_await WaitWhile{[] {
    const TextDatabase* texts = TextDatabase::Instance();
    return !texts || !texts->IsLoaded();
  }};
  co_await WaitWhile{[] {
    const GameManager* director = GameManager::Instance();
    return !director || !director->Initialized();
  }};
  SkinLockChanged({});
  // The runner may have been dressed before this button was built.
  if (const SkinManager* skins = SkinManager::Instance())
    SkinApplied(skins->GetSkin(GameManager::Instance()->currentPlayerSave.selectedSkin));
  initialized = true;
}

void Menu_SkinButtonLogic::Update() {
  if (!initialized) return;
  timer += GetTime().deltaTime;
  const SkinManager* skins = SkinManager::Instance();
  if (timer < changeDuration || !skins || skins->skinDataList.size() <= 1) return;
  timer = 0.0f;
  index = (index + 1) % int(skins->skinDataList.size());
  ApplySkin(skins->GetSkin(skins->skinDataList[std::size_t(index)].SkinID()));
  poseIndex = NextPoseIndex();
  PlayPose(kPoseMix);
}

void Menu_SkinButtonLogic::ApplySkin(const Skin* skin) {
  if (mySkeletonView) mySkeletonView->SetSkin(skin);
}

void Menu_SkinButtonLogic::SkinApplied(const Skin* skin) {
  ApplySkin(skin);
  timer = 0.0f;
  const SkinManager* skins = SkinManager::Instance();
  if (!skins) return;
  for (std::size_t i = 0; i < skins->skinDataList.size(); ++i)
    if (skins->GetSkin(skins->skinDataList[i].SkinID()) == skin) {
      index = int(i);
      return;
    }
}

// An empty ID is the first count at start-up, not an unlock.
void Menu_SkinButtonLogic::SkinLockChanged(const std::string& ID) {
  const SkinManager* skins = SkinManager::Instance();
  if (skins && skinAmount)
    skinAmount->SetText(skins->OwnedTotal(MultilanguageManager::CurrentCulture()));
  if (shine && !ID.empty()) shine->Shine();
}

void Menu_SkinButtonLogic::PlayPose(float mix) {
  if (!mySkeletonView || !mySkeletonView->Valid() || poseIndex >= int(artList.size())) return;
  mySkeletonView->Play(artList[std::size_t(poseIndex)], mix);
}

int Menu_SkinButtonLogic::NextPoseIndex() {
  const int count = int(artList.size());
  if (count < 2) return poseIndex;
  int next = poseIndex;
  while (next == poseIndex) next = GetEffectsRandom().Range(0, count);
  return next;
}

}  // namespace quobble
