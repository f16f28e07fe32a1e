#pragma once
// The formatters every display of a distance or a duration uses: the HUD, the
// statistics screen and the save's stat strings.

#include <string>

#include "localization/TextData.h"
#include "platform/Culture.h"

namespace quobble {

class MeasureText {
 public:
  // "{0:N1}{1}" (or "{0:N0}{1}" without the decimal) of the distance in metres
  // below 1000, else in kilometres; the unit is chosen before rounding.
  static std::string Distance(float distance, bool displayDecimal, const TextData& texts,
                              const Culture& culture);
  // Seconds as "05s", "01m:01s", "01h:00m:00s" or "01d:00h:00m:00s" with the
  // language's formats; parts truncated toward zero.
  static std::string Time(float seconds, const TextData& texts, const Culture& culture);

  // The texts of the current language: the text database's, or the English
  // defaults while there is none.
  static const TextData& CurrentTexts();
};

}  // namespace quobble
