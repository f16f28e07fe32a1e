#pragma once
// Writes the HUD's changing distances ("12.3m", "1,5km" as the culture has it)
// into a string it keeps, without allocating once the string has room: the
// live number changes every few frames. It writes the digits itself for
// values below 1000 of their unit (no digit grouping then), with the digits
// and decimal mark the culture's own formatter uses; it checks itself against
// that formatter when made and uses it instead wherever it would differ.

#include <array>
#include <string>

#include "localization/TextData.h"
#include "platform/Culture.h"

namespace quobble {

class DistanceTextWriter {
 public:
  DistanceTextWriter(const TextData& texts, const Culture& culture);

  // UIManager::GetDistanceText(distance, displayDecimal).
  const std::string& Write(float distance, bool displayDecimal = true);
  bool FastPath() const { return fast; }

 private:
  bool LearnDigits();
  bool WriteFast(float distance, bool displayDecimal);

  const TextData& texts;
  Culture culture;
  std::array<std::string, 10> digits;  // the culture's 0..9
  std::string decimalMark;
  std::string text;  // the last text written
  bool fast = false;
};

}  // namespace quobble
