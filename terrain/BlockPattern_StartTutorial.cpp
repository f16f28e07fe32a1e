#include "terrain/BlockPattern_StartTutorial.h"

#include "core/GameManager.h"
#include "core/ObjectPool.h"

namespace quobble {

void BlockPattern_StartTutorial::OnEnable() {
  BlockPattern_Start::OnEnable();
  GameManager::OnSmash.Subscribe(this, &BlockPattern_StartTutorial::OnSmash);
}

void BlockPattern_StartTutorial::OnDisable() {
  BlockPattern_Start::OnDisable();
  GameManager::OnSmash.Unsubscribe(this);
}

void BlockPattern_StartTutorial::OnSmash() {
  if (!instance) return;
  if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(instance);
  instance = nullptr;
}

}  // namespace quobble
