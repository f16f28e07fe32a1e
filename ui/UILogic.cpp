#include "ui/UILogic.h"

#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace quobble {

void UILogic::OnCreate() {
  myText = Object().GetComponentInChildren<TextRenderer>(true);
  myImage = Object().GetComponentInChildren<SpriteRenderer>(true);
  myUIText = Object().GetComponentInChildren<UIText>(true);
  myUIImage = Object().GetComponentInChildren<UIImage>(true);
}

void UILogic::AttachedObject(SceneObject* object) {
  attachedObject = object;
  // Placed at once; whether the object is still there is the next frame's
  // question (a spawner may attach before the object's own children are on).
  if (object) GetTransform().SetPosition(object->transform.Position() + offset);
}

void UILogic::Follow() {
  if (!attachedObject || !attachedObject->ActiveInHierarchy()) {
    attachedObject = nullptr;
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
    return;
  }
  GetTransform().SetPosition(attachedObject->transform.Position() + offset);
}

void UILogic::setText(const std::string& text) {
  if (myText) myText->text = text;
  if (myUIText) myUIText->SetText(text);
}

void UILogic::setImage(const std::string& sprite) {
  if (myImage) myImage->sprite = sprite;
  if (myUIImage) myUIImage->sprite = sprite;
}

}  // namespace quobble
