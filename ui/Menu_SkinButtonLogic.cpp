#include "ui/Menu_SkinButtonLogic.h"

#include "core/GameManager.h"
#include "localization/TextDatabase.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "skins/SkinManager.h"
#include "ui/Menu_SkinSelectButton.h"

namespace quobble {

void Menu_SkinButtonLogic::OnEnable() {
  initialized = false;
  SkinManager::OnSkinLockChange.Subscribe(this, &Menu_SkinButtonLogic::SkinLockChanged);
  // The skin just chosen in the carousel shows until the next change.
  Menu_SkinSelectButton::OnSkinChanged.Subscribe(
      [this](const std::string& id) {
        const SkinManager* skins = SkinManager::Instance();
        const SkinData* data = skins ? skins->GetSkinData(id) : nullptr;
        if (data) ApplySkin(data->SpriteID());
        timer = 0.0f;
      },
      this);
  StartRoutine(DelayedInit());
}

void Menu_SkinButtonLogic::OnDisable() {
  SkinManager::OnSkinLockChange.Unsubscribe(this);
  Menu_SkinSelectButton::OnSkinChanged.Unsubscribe(this);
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
  initialized = true;
}

void Menu_SkinButtonLogic::Update() {
  if (!initialized) return;
  timer += GetTime().deltaTime;
  const SkinManager* skins = SkinManager::Instance();
  if (timer < changeDuration || !skins || skins->skinDataList.size() <= 1) return;
  timer = 0.0f;
  index = (index + 1) % int(skins->skinDataList.size());
  ApplySkin(skins->skinDataList[std::size_t(index)].SpriteID());
  // Pending the runner's poses: a new pose of artList, never the one playing,
  // cross-faded over 0.1 s on the preview's skeleton.
}

void Menu_SkinButtonLogic::ApplySkin(const std::string& spriteID) {
  if (mySkeletonView) mySkeletonView->sprite = spriteID;
}

void Menu_SkinButtonLogic::SkinLockChanged(const std::string& /*ID*/) {
  const SkinManager* skins = SkinManager::Instance();
  if (skins && skinAmount) skinAmount->SetText(skins->OwnedTotal());
}

}  // namespace quobble
