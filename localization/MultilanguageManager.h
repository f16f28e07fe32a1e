#pragma once
// The game's language and culture, and the display adjustments of that
// language. The culture sets the number conventions of every displayed
// number; the language picks the text file and the LanguageTextOverride.
// The language is the one named on the command line, else the player's
// choice in the settings (the comfort manager's), else the device's; the
// settings change it at run time through SetLanguage.

#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "localization/LanguageTextOverride.h"
#include "localization/SystemLanguage.h"
#include "platform/Culture.h"

namespace quobble {

class MultilanguageManager : public SingleInstance<MultilanguageManager> {
 public:
  // The language asked for on the command line ("German", "fr_FR"); empty =
  // from the environment. Set in the scene before activation.
  std::string languageOverride;
  // The adjustments of languages without an entry in overrideList. Set in the scene.
  LanguageTextOverride defaultLang;
  // Per-language adjustments; the first entry naming the device's language
  // applies. Set in the scene.
  std::vector<LanguageTextOverride> overrideList;

  // The device's current culture; English until created.
  Culture currentCultureInfo = Culture::English();
  // The game's language; English until created.
  SystemLanguage currentSystemLanguage = SystemLanguage::English;
  // The device's own language (Unknown when the game does not know it),
  // whatever the command line or the settings chose.
  SystemLanguage deviceLanguage = SystemLanguage::Unknown;
  // A copy of the entry of overrideList chosen on creation, or none.
  std::optional<LanguageTextOverride> curLang;

  // curLang, or defaultLang when none is chosen.
  const LanguageTextOverride& CurrentLanguage() const { return curLang ? *curLang : defaultLang; }

  // The culture of the live manager, English without one.
  static Culture CurrentCulture();

  // Switches the game to `language` at once: its culture and adjustments,
  // then the text database loads its texts and raises OnLanguageChanged, so
  // every shown text and font follows. Unknown reads as English.
  void SetLanguage(SystemLanguage language);

  void OnCreate() override;

 private:
  void ChooseLanguage(SystemLanguage language, const std::string& locale);
};

}  // namespace quobble
