#pragma once
// The texts of the powerups by key ("powerup_fullstop_n", "holdStop", ...):
// the text database's loaded language, or English without a database.

#include <string>

namespace quobble {

class PowerupTexts {
 public:
  // The text of `key`; the key itself (and an error in the log) when unknown,
  // which is a programming fault: every catalogue id has both keys.
  static std::string Lookup(const std::string& key);
};

}  // namespace quobble
