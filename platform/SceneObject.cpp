/*
 * Keeps an object's effective active state and its components in step. That state is its own flag
 * combined with its parent's state; a change of flag or parent goes through PropagateActive, which
 * refreshes the components and walks down the children, stopping where nothing changed.
 */
#include "platform/SceneObject.h"

#include "platform/Scene.h"

namespace quobble {

SceneObject::SceneObject(Scene& owningScene, std::string objectName)
    : scene(owningScene), name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner = this;
  components.push_back(std::move(component));
  scene.Register(raw);
  // Comes last, so that a hook finds the component owned, listed and registered.
  raw->Refresh();
}

void SceneObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  PropagateActive();
}

void SceneObject::OnParentChanged() { PropagateActive(); }

void SceneObject::PropagateActive() {
  const Transform* parent = transform.Parent();
  const bool now = activeSelf && (!parent || parent->Owner().ActiveInHierarchy());
  if (now == activeInHierarchy) return;
  // Set before the walk, because each child reads this flag to work out its own.
  activeInHierarchy = now;
  if (now) {
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
      transform.GetChild(i)->Owner().PropagateActive();
  } else {
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
      transform.GetChild(i)->Owner().PropagateActive();
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
  }
}

}  // namespace quobble
