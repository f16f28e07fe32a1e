#pragma once
// A label or image of the world-space canvas that follows a scene object at
// an offset, and returns to the object pool once that object is no longer
// active. (The floating texts build on it.)

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class UILogic : public Component {
 public:
  SceneObject* AttachedObject = nullptr;
  Vec3 offset;  // world units from the attached object

  void setText(const std::string& text);
  void setImage(const std::string& sprite);

  void LateUpdate() override;
  void OnDisable() override { AttachedObject = nullptr; }
};

}  // namespace quobble
