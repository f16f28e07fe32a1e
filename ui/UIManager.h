#pragma once
// The screen flow's manager. For now it carries the two formatters every
// display uses, distances (m or km) and durations, as forwards to StatText.

#include <string>

#include "core/SingleInstance.h"
#include "localization/TextData.h"
#include "platform/Culture.h"

namespace quobble {

class UIManager : public SingleInstance<UIManager> {
 public:
  // StatText::Distance in the current language and culture, or the given ones.
  static std::string GetDistanceText(float distance, bool displayDecimal = true);
  static std::string GetDistanceText(float distance, bool displayDecimal, const TextData& texts,
                                     const Culture& culture);
  // StatText::Time in the current language and culture, or the given ones.
  static std::string GetTimeText(float seconds);
  static std::string GetTimeText(float seconds, const TextData& texts, const Culture& culture);

  // The texts of the current language: the text database's, or the English
  // defaults while there is none.
  static const TextData& CurrentTexts();
};

}  // namespace quobble
