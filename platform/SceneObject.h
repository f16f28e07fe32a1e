#pragma once
// A named object of the scene: a transform, an active flag, a layer, and the
// components it owns. Objects are created by the Scene and owned by it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Transform.h"

namespace quobble {

class Component;
class Scene;

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  Scene& GetScene() const { return scene; }
  Transform transform{*this};
  int layer = 0;

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  // Synchronous: before it returns, activation has run OnCreate/OnEnable of this
  // object's components and then of its children, depth first; deactivation
  // runs OnDisable of the children first, then of this object's components.
  void SetActive(bool value);

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  // This object first, then its descendants depth first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Called by Transform after a re-parent: the object may have become active or
  // inactive in the hierarchy.
  void OnParentChanged();

 private:
  void AttachComponent(std::unique_ptr<Component> component);
  void PropagateActive();

  Scene& scene;
  std::string name;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  std::vector<std::unique_ptr<Component>> components;
};

template <typename T, typename... Args>
T* SceneObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <typename T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const Transform* child : transform.Children())
    if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy) return;
  for (const auto& c : components)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const Transform* child : transform.Children())
    child->Owner().GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace quobble

#include "platform/Component.h"
