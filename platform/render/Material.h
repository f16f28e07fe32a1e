#pragma once
// A named shader with named float, colour and integer properties. The
// renderer finds the shader by its name among the art set's shaders and
// binds each property to the shader's uniform of the same name; a property
// never set reads as 0 (or opaque white for colours).

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace quobble {

class Material {
 public:
  explicit Material(std::string shaderName = "sprite") : shader(std::move(shaderName)) {}

  const std::string& Shader() const { return shader; }

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetColor(const std::string& name, Color value) { colors[name] = value; }
  Color GetColor(const std::string& name) const;
  bool HasColor(const std::string& name) const { return colors.count(name) != 0; }
  void SetInt(const std::string& name, int value) { ints[name] = value; }
  int GetInt(const std::string& name) const;
  // The names of every property set, floats, colours and integers alike.
  std::vector<std::string> PropertyNames() const;

 private:
  std::string shader;
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, int> ints;
};

}  // namespace quobble
