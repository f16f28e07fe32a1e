#pragma once
// A world-space UI element that follows a scene object at an offset, and goes
// back to the object pool once that object is gone or switched off.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class SceneObject;
class TextRenderer;
class SpriteRenderer;
class UIText;
class UIImage;

class UILogic : public Component {
 public:
  Vec3 offset{};  // world units from the followed object; the template's unless a spawner sets it

  SceneObject* AttachedObject() const { return attachedObject; }
  // Follows `object` from now on and moves there at once.
  void AttachedObject(SceneObject* object);
  void setText(const std::string& text);
  void setImage(const std::string& sprite);

  void OnCreate() override;
  void LateUpdate() override { Follow(); }

 protected:
  // Places the element at the followed object, or hands it back to the pool.
  void Follow();

  TextRenderer* myText = nullptr;  // a label drawn in the world
  SpriteRenderer* myImage = nullptr;
  UIText* myUIText = nullptr;  // ... or an element of the world-space canvas
  UIImage* myUIImage = nullptr;

 private:
  SceneObject* attachedObject = nullptr;
};

}  // namespace quobble
