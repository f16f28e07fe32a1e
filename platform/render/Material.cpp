#include "platform/render/Material.h"

namespace quobble {

float Material::GetFloat(const std::string& name) const {
  const auto it = floats.find(name);
  return it == floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
  const auto it = colors.find(name);
  return it == colors.end() ? Color{} : it->second;
}

int Material::GetInt(const std::string& name) const {
  const auto it = ints.find(name);
  return it == ints.end() ? 0 : it->second;
}

std::vector<std::string> Material::PropertyNames() const {
  std::vector<std::string> names;
  for (const auto& entry : floats) names.push_back(entry.first);
  for (const auto& entry : colors) names.push_back(entry.first);
  for (const auto& entry : ints) names.push_back(entry.first);
  return names;
}

}  // namespace quobble
