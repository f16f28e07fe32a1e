#include "terrain/BlockPattern_StartTutorial.h"

#include "core/ObjectPool.h"

namespace quobble {

void BlockPattern_StartTutorial::OnSmash() {
  if (!instance) return;
  if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(instance);
  instance = nullptr;
}

}  // namespace quobble
