#include "terrain/KillMarkerLogic.h"

#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace quobble {

void KillMarkerLogic::SetKillMarker(SceneObject* attachment, const std::string& spr, bool flipY) {
  attachedObject = attachment;
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  if (!spriteRenderer) return;
  spriteRenderer->sprite = spr;
  spriteRenderer->flipY = flipY;
}

void KillMarkerLogic::LateUpdate() {
  if (!attachedObject || !attachedObject->ActiveInHierarchy()) {
    attachedObject = nullptr;
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
    return;
  }
  GetTransform().SetPosition(attachedObject->transform.Position());
}

}  // namespace quobble
