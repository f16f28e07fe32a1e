#include "skins/TrailFollower.h"

#include "platform/SceneObject.h"

namespace quobble {

void TrailFollower::OnEnable() { away = true; }

Vec3 TrailFollower::Target() const {
  return followObject->transform.Position() + Vec3{0.0f, 0.0f, 1.0f};
}

void TrailFollower::ShowChildren(bool shown) {
  for (Transform* child : GetTransform().Children()) child->Owner().SetActive(shown);
}

void TrailFollower::Update() {
  const bool present = followObject && followObject->ActiveInHierarchy();
  if (present == away) ShowChildren(present);
  if (!present) {
    away = true;
    return;
  }
  if (away) {
    GetTransform().SetPosition(Target());
    away = false;
    return;
  }
  GetTransform().SetPosition(
      Lerp(GetTransform().Position(), Target(), GetTime().deltaTime * followSpeed));
}

}  // namespace quobble
