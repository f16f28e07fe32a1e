#include "runner/CollectableLogic_Skin.h"

#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "platform/render/SpriteRenderer.h"
#include "skins/SkinManager.h"
#include "ui/UIManager.h"
#include "ui/UI_SkinUnlockIngame.h"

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
  const GameManager* director = GameManager::Instance();
  SceneObject* runner = director ? director->MainRunner() : nullptr;
  ObjectPool* pool = ObjectPool::Instance();
  const SkinManager* skins = SkinManager::Instance();
  const SkinData* data = skins ? skins->GetSkinData(skinID) : nullptr;
  if (!runner || !pool || !data) return;
  SceneObject* badge =
      pool->Spawn(uiDisplay, runner->transform.Position(), 0.0f, UIManager::WorldCanvas());
  UI_SkinUnlockIngame* logic = badge ? badge->GetComponent<UI_SkinUnlockIngame>() : nullptr;
  if (!logic) return;
  logic->SetData(*data);
  logic->AttachedObject = runner;
}

}  // namespace quobble
