#include "ui/UIManager.h"

#include "localization/MultilanguageManager.h"
#include "localization/StatText.h"

namespace quobble {

const TextData& UIManager::CurrentTexts() { return StatText::CurrentTexts(); }

std::string UIManager::GetDistanceText(float distance, bool displayDecimal) {
  return StatText::Distance(distance, displayDecimal, CurrentTexts(),
                            MultilanguageManager::CurrentCulture());
}

std::string UIManager::GetDistanceText(float distance, bool displayDecimal, const TextData& texts,
                                       const Culture& culture) {
  return StatText::Distance(distance, displayDecimal, texts, culture);
}

std::string UIManager::GetTimeText(float seconds) {
  return StatText::Time(seconds, CurrentTexts(), MultilanguageManager::CurrentCulture());
}

std::string UIManager::GetTimeText(float seconds, const TextData& texts, const Culture& culture) {
  return StatText::Time(seconds, texts, culture);
}

}  // namespace quobble
