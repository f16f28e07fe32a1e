#include "ui/Menu_LanguageButtonLogic.h"

#include <algorithm>
#include <string>

#include "core/ComfortManager.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"

namespace quobble {

std::vector<SystemLanguage> Menu_LanguageButtonLogic::Choices(SystemLanguage device) {
  const auto leftOut = [](SystemLanguage l) {
    return l == SystemLanguage::Unknown || l == SystemLanguage::Chinese;
  };
  const SystemLanguage first = leftOut(device) ? SystemLanguage::English : device;
  std::vector<SystemLanguage> choices{first};
  for (int i = 0; i < kSystemLanguageCount; ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    if (language != first && !leftOut(language)) choices.push_back(language);
  }
  return choices;
}

void Menu_LanguageButtonLogic::OnEnable() {
  if (rowButton) rowButton->onClick.Subscribe(this, &Menu_LanguageButtonLogic::Next);
  if (nextButton) nextButton->onClick.Subscribe(this, &Menu_LanguageButtonLogic::Next);
  if (previousButton) previousButton->onClick.Subscribe(this, &Menu_LanguageButtonLogic::Previous);
  TextDatabase::OnLanguageChanged.Subscribe(this, &Menu_LanguageButtonLogic::InitText);
  InitText();
}

void Menu_LanguageButtonLogic::OnDisable() {
  for (UIButton* button : {rowButton, nextButton, previousButton})
    if (button) button->onClick.Unsubscribe(this);
  TextDatabase::OnLanguageChanged.Unsubscribe(this);
}

void Menu_LanguageButtonLogic::InitText() {
  if (nameText) nameText->SetText(TextDatabase::CurrentTexts().languageName);
}

void Menu_LanguageButtonLogic::Step(int delta) {
  MultilanguageManager* languages = MultilanguageManager::Instance();
  if (!languages) return;
  const std::vector<SystemLanguage> choices = Choices(languages->deviceLanguage);
  // Chinese (named on the command line) stands where its texts' language does.
  const SystemLanguage current = languages->currentSystemLanguage == SystemLanguage::Chinese
                                     ? SystemLanguage::ChineseSimplified
                                     : languages->currentSystemLanguage;
  const auto found = std::find(choices.begin(), choices.end(), current);
  const int at = found == choices.end() ? 0 : int(found - choices.begin());
  const int count = int(choices.size());
  const SystemLanguage chosen = choices[std::size_t(((at + delta) % count + count) % count)];
  if (ComfortManager* comfort = ComfortManager::Instance())
    comfort->SetLanguage(chosen == choices.front() ? std::string()
                                                   : std::string(SystemLanguageName(chosen)));
  languages->SetLanguage(chosen);
}

}  // namespace quobble
