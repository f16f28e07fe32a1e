#include "powerups/PowerupTexts.h"

#include <map>

#include "platform/Log.h"

namespace quobble {
namespace {

// Pending the text database: TextDatabase.textDict[key] of the loaded language.
const std::map<std::string, std::string, std::less<>> kEnglish = {
    {"powerup_pow", "POW"},
    {"holdLeft", "HOLD TO SLOW DOWN"},
    {"holdStop", "HOLD TO STOP"},
    {"powerup_highcrushzone_n", "HIGH CRUSH ZONE"},
    {"powerup_highcrushzone_d", "HIGHLIGHT CEILING'S CRUSH ZONES"},
    {"powerup_lowcrushzone_n", "LOW CRUSH ZONE"},
    {"powerup_lowcrushzone_d", "HIGHLIGHT FLOOR'S CRUSH ZONES"},
    {"powerup_fullstop_n", "FULL STOP"},
    {"powerup_fullstop_d", "SLOW TO A FULL STOP"},
    {"powerup_stickygears_n", "STICKY GEARS"},
    {"powerup_stickygears_d", "CRUSH INTERVAL +100%"},
    {"powerup_unomas_n", "UNO MAS"},
    {"powerup_unomas_d", "+1 HEART"},
    {"powerup_doubletrouble_n", "DOUBLE TROUBLE"},
    {"powerup_doubletrouble_d", "+2 HEARTS"},
    {"powerup_ohbabyatriple_n", "OH BABY A TRIPLE!"},
    {"powerup_ohbabyatriple_d", "+3 HEARTS"},
    {"powerup_jammedup_n", "JAMMED UP"},
    {"powerup_jammedup_d", "+6s CRUSH INTERVAL AFTER DEATH"},
    {"powerup_duplicate_n", "DUPLICATE!"},
    {"powerup_duplicate_d", "DOUBLE REWARDS"},
};

}  // namespace

std::string PowerupTexts::Lookup(const std::string& key) {
  const auto found = kEnglish.find(key);
  if (found != kEnglish.end()) return found->second;
  Log::Error("No text for key " + key);
  return key;
}

}  // namespace quobble
