/*
 * Keeps a pooled label on its target, moving it in LateUpdate so that it uses the position the
 * target reached in that frame's Update.
 */
#include "ui/UILogic.h"

#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace quobble {

void UILogic::setText(const std::string& text) {
  if (UIText* t = Object().GetComponentInChildren<UIText>(true)) t->SetText(text);
}

void UILogic::setImage(const std::string& sprite) {
  if (UIImage* i = Object().GetComponentInChildren<UIImage>(true)) i->sprite = sprite;
}

void UILogic::LateUpdate() {
  // Without a target there is no position to follow, so a null one returns the label to the pool
  // too.
  if (!AttachedObject || !AttachedObject->ActiveInHierarchy()) {
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
    return;
  }
  GetTransform().SetPosition(AttachedObject->transform.Position() + offset);
}

}  // namespace quobble
