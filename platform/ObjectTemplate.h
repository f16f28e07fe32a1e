#pragma once
// A named recipe that builds an object tree: the root it is given, plus any
// children and components. The scene instances it; an instance is named
// InstanceName(template name), so every instance of a template shares a name.

#include <functional>
#include <string>
#include <utility>

namespace quobble {

class SceneObject;

class ObjectTemplate {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  ObjectTemplate(std::string templateName, Builder builder, float defaultRotation = 0.0f)
      : name(std::move(templateName)), build(std::move(builder)), rotation(defaultRotation) {}

  const std::string& Name() const { return name; }
  // The rotation an instance gets when the caller names none, degrees.
  float Rotation() const { return rotation; }
  void Build(SceneObject& root) const {
    if (build) build(root);
  }

  static std::string InstanceName(const std::string& templateName) {
    return templateName + "(Instance)";
  }

 private:
  std::string name;
  Builder build;
  float rotation;
};

}  // namespace quobble
