#pragma once
// Checks of numbers read from outside the program before they are converted:
// nlohmann's JSON keeps every number as a double (or a 64-bit integer), and
// turning one beyond the range of a float or an int into that type is
// undefined, so a loader asks here first.

#include <nlohmann/json_fwd.hpp>

namespace quobble {

class JsonNumber {
 public:
  // True when `value` is a number in [min, max] (compared as a double).
  static bool Within(const nlohmann::json& value, double min, double max);
  // True when `value` is a whole number in [min, max].
  static bool WholeWithin(const nlohmann::json& value, double min, double max);
  // True when `object` has no `key`, or its value is a number in [min, max].
  static bool OptionalWithin(const nlohmann::json& object, const char* key, double min, double max);
};

}  // namespace quobble
