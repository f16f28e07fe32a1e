#pragma once
// The device's language and culture, and the display adjustments of that
// language. The culture sets the number conventions of every displayed
// number; the language picks the text file and the LanguageTextOverride.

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
  // The device's language; English until created.
  SystemLanguage currentSystemLanguage = SystemLanguage::English;
  // A copy of the entry of overrideList chosen on creation, or none.
  std::optional<LanguageTextOverride> curLang;

  // curLang, or defaultLang when none is chosen.
  const LanguageTextOverride& CurrentLanguage() const { return curLang ? *curLang : defaultLang; }

  // The culture of the live manager, English without one.
  static Culture CurrentCulture();

  void OnCreate() override;
};

}  // namespace quobble
