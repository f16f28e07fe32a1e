#include "localization/MultilanguageManager.h"

#include <algorithm>

namespace quobble {

Culture MultilanguageManager::CurrentCulture() {
  const MultilanguageManager* manager = Instance();
  return manager ? manager->currentCultureInfo : Culture::English();
}

void MultilanguageManager::OnCreate() {
  const std::string locale = Culture::DeviceLocaleName(languageOverride);
  currentCultureInfo = Culture(locale);
  // A language named on the command line is that language (Chinese too,
  // whose locale "zh" a device means as ChineseSimplified).
  const SystemLanguage named = SystemLanguageOfName(languageOverride);
  currentSystemLanguage = named != SystemLanguage::Unknown ? named : SystemLanguageOfLocale(locale);
  curLang.reset();
  for (const LanguageTextOverride& entry : overrideList) {
    const auto& languages = entry.associatedLanguages;
    if (std::find(languages.begin(), languages.end(), currentSystemLanguage) != languages.end()) {
      curLang = entry;
      break;
    }
  }
}

}  // namespace quobble
