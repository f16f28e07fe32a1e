#include "powerups/PowerupTexts.h"

#include "localization/TextDatabase.h"
#include "platform/Log.h"

namespace quobble {

std::string PowerupTexts::Lookup(const std::string& key) {
  if (const std::string* text = TextDatabase::FindCurrentText(key)) return *text;
  Log::Error("No text for key " + key);
  return key;
}

}  // namespace quobble
