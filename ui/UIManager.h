#pragma once
// The screen flow's manager. For now it carries the two formatters every
// display uses: distances (m or km) and durations.

#include <string>

#include "core/SingleInstance.h"
#include "localization/TextData.h"
#include "platform/Culture.h"

namespace quobble {

class UIManager : public SingleInstance<UIManager> {
 public:
  // The world-space canvas that floating texts and labels are children of.
  Transform* worldCanvas = nullptr;
  // The canvas of the live manager, or the level root without one.
  static Transform* WorldCanvas();

  // "{0:N1}{1}" (or "{0:N0}{1}" without the decimal) of the distance in metres
  // below 1000, else in kilometres; the unit is chosen before rounding.
  static std::string GetDistanceText(float distance, bool displayDecimal = true);
  static std::string GetDistanceText(float distance, bool displayDecimal, const TextData& texts,
                                     const Culture& culture);
  // Seconds as "05s", "01m:01s", "01h:00m:00s" or "01d:00h:00m:00s" with the
  // language's formats; parts truncated toward zero.
  static std::string GetTimeText(float seconds);
  static std::string GetTimeText(float seconds, const TextData& texts, const Culture& culture);

  // The texts of the current language: the text database's, or the English
  // defaults while there is none.
  static const TextData& CurrentTexts();
};

}  // namespace quobble
