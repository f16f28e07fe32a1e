/*
 * Calls the stored functions at build time, so the values are those of that moment.
 */
#include "app/RunSummary.h"

namespace quobble {

nlohmann::ordered_json RunSummary::Build() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, field] : fields) out[key] = field();
  return out;
}

}  // namespace quobble
