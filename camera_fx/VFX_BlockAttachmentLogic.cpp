#include "camera_fx/VFX_BlockAttachmentLogic.h"

#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "powerups/PowerupManager.h"
#include "terrain/Block.h"

namespace quobble {

void VFX_BlockAttachmentLogic::SetVFX(SceneObject* attachment, Vec3 attachmentOffset) {
  attachedObject = attachment;
  offset = attachmentOffset;
}

void VFX_BlockAttachmentLogic::OnEnable() {
  PowerupManager* manager = PowerupManager::Instance();
  if (!manager) return;
  // Blocks that stream in while an effect plays join it at once.
  if (ps && manager->shouldPlayWhenEnabled(attachmentType)) ps->Play();
  manager->attachmentList.push_back(this);
}

void VFX_BlockAttachmentLogic::OnDisable() {
  if (PowerupManager* manager = PowerupManager::Instance())
    std::erase(manager->attachmentList, this);
}

void VFX_BlockAttachmentLogic::LateUpdate() {
  if (!attachedObject || !attachedObject->ActiveInHierarchy()) {
    attachedObject = nullptr;
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
    return;
  }
  // A block's pivot is its row's origin, not its surface: the effect sits on
  // the middle of the block's surface (for a ceiling block, its underside).
  const Block* block = attachedObject->GetComponent<Block>();
  const Vec3 anchor = block ? block->GetCenterPoint() : attachedObject->transform.Position();
  GetTransform().SetPosition(anchor + offset);
}

}  // namespace quobble
