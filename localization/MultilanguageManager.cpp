#include "localization/MultilanguageManager.h"

#include <algorithm>

#include "core/ComfortManager.h"
#include "localization/TextDatabase.h"

namespace quobble {

Culture MultilanguageManager::CurrentCulture() {
  const MultilanguageManager* manager = Instance();
  return manager ? manager->currentCultureInfo : Culture::English();
}

void MultilanguageManager::OnCreate() {
  deviceLanguage = SystemLanguageOfLocale(Culture::DeviceLocaleName(""));
  // The command line wins over the stored choice, which wins over the device.
  std::string named = languageOverride;
  if (named.empty())
    if (const ComfortManager* comfort = ComfortManager::Instance()) named = comfort->Language();
  const std::string locale = Culture::DeviceLocaleName(named);
  // A language named (on the command line or in the settings) is that
  // language (Chinese too, whose locale "zh" a device means as ChineseSimplified).
  const SystemLanguage chosen = SystemLanguageOfName(named);
  ChooseLanguage(chosen != SystemLanguage::Unknown ? chosen : SystemLanguageOfLocale(locale),
                 locale);
}

void MultilanguageManager::SetLanguage(SystemLanguage language) {
  if (language == SystemLanguage::Unknown) language = SystemLanguage::English;
  ChooseLanguage(language, Culture::DeviceLocaleName(SystemLanguageName(language)));
  if (TextDatabase* texts = TextDatabase::Instance()) texts->ChangeLanguage(language);
}

void MultilanguageManager::ChooseLanguage(SystemLanguage language, const std::string& locale) {
  currentCultureInfo = Culture(locale);
  currentSystemLanguage = language;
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
