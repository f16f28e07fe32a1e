#pragma once
// The one-line JSON summary printed when a headless or screenshot run ends.
// Each part of the scene adds the keys it can answer for.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace quobble {

class RunSummary {
 public:
  using Field = std::function<nlohmann::json()>;

  void Add(std::string key, Field field) { fields.emplace_back(std::move(key), std::move(field)); }
  // The keys in the order they were added.
  nlohmann::ordered_json Build() const;

 private:
  std::vector<std::pair<std::string, Field>> fields;
};

}  // namespace quobble
