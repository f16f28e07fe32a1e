#include "terrain/KillMarkerLogic.h"

#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "terrain/Block.h"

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
  // A block's pivot is its row's origin, not its surface: the marker sits on
  // the middle of the block's surface (for a ceiling block, its underside).
  const Block* block = attachedObject->GetComponent<Block>();
  GetTransform().SetPosition(block ? block->GetCenterPoint()
                                   : attachedObject->transform.Position());
}

}  // namespace quobble
