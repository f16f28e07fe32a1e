#include "platform/JsonNumber.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace quobble {

bool JsonNumber::Within(const nlohmann::json& value, double min, double max) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  return v >= min && v <= max;
}

bool JsonNumber::WholeWithin(const nlohmann::json& value, double min, double max) {
  return Within(value, min, max) && std::floor(value.get<double>()) == value.get<double>();
}

bool JsonNumber::OptionalWithin(const nlohmann::json& object, const char* key, double min,
                                double max) {
  const auto found = object.find(key);
  return found == object.end() || Within(*found, min, max);
}

}  // namespace quobble
