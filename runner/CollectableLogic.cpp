#include "runner/CollectableLogic.h"

#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "runner/RunnerPhysicsLogic.h"

namespace quobble {

void CollectableLogic::OnTriggerEnter(Collider& other) {
  if (collected || !other.Object().GetComponent<RunnerPhysicsLogic>()) return;
  collected = true;
  OnCollected();
}

void CollectableLogic::OnCollected() {
  ObjectPool* pool = ObjectPool::Instance();
  if (!collectVFX || !pool) return;
  pool->Spawn(collectVFX, GetTransform().Position() + offset, 0.0f, Level::Root());
}

void CollectableLogic::ReturnToPool() {
  if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
}

}  // namespace quobble
