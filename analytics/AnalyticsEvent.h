#pragma once
// One analytics event: a name and its parameters in the order they were added.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quobble {

struct AnalyticsEvent {
  using Value = std::variant<std::string, int, float, double, bool>;

  std::string name;
  std::vector<std::pair<std::string, Value>> parameters;

  void Add(std::string key, Value value) {
    parameters.emplace_back(std::move(key), std::move(value));
  }
  // The parameter's value, or nullptr when the event has none of that name.
  const Value* Find(const std::string& key) const {
    for (const auto& [k, v] : parameters)
      if (k == key) return &v;
    return nullptr;
  }
};

}  // namespace quobble
