#include "runner/CollectableLogic_Skin.h"

#include "core/GameManager.h"
#include "platform/render/SpriteRenderer.h"
#include "skins/SkinManager.h"

namespace quobble {

void CollectableLogic_Skin::SetSkinID(const std::string& id) {
  skinID = id;
  const SkinManager* skins = SkinManager::Instance();
  const SkinData* data = skins ? skins->GetSkinData(id) : nullptr;
  if (preview && data) preview->sprite = data->SpriteID();
}

void CollectableLogic_Skin::OnCollected() {
  CollectableLogic::OnCollected();
  Announce();
  if (SkinManager* skins = SkinManager::Instance()) skins->UnlockSkin(skinID);
  ReturnToPool();
  if (GameManager* director = GameManager::Instance()) director->UpdateNextSkin();
}

void CollectableLogic_Skin::Announce() {
  // Pending the floating texts: uiDisplay from the pool at the main runner, a
  // child of UIManager.worldCanvas, SetData with the skin's record, attached
  // to the main runner.
}

}  // namespace quobble
