/*
 * Adds a hint label to the start pattern and takes it away at the first smash. The smash
 * subscription lasts from OnEnable to OnDisable, so a disabled pattern is not called.
 */
#include "terrain/BlockPattern_StartTutorial.h"

#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "platform/Scene.h"
#include "ui/UILogic.h"
#include "ui/UIManager.h"

namespace quobble {

void BlockPattern_StartTutorial::OnEnable() {
  BlockPattern_Start::OnEnable();
  if (!HideObject) HideObject = GetScene().FindTemplate(kHintTemplate);
  instance = SpawnLabel(HideObject, hidePosition, hideOffset);
  if (UILogic* logic = instance ? instance->GetComponent<UILogic>() : nullptr)
    logic->setText(UIManager::CurrentTexts().tutorialHide);
  GameManager::OnSmash.Subscribe(this, &BlockPattern_StartTutorial::OnSmash);
}

void BlockPattern_StartTutorial::OnDisable() {
  BlockPattern_Start::OnDisable();
  GameManager::OnSmash.Unsubscribe(this);
}

void BlockPattern_StartTutorial::OnSmash() {
  // After the first smash instance is null, so later ones in the same pass do nothing.
  if (!instance) return;
  if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(instance);
  instance = nullptr;
}

}  // namespace quobble
