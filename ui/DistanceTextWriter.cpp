#include "ui/DistanceTextWriter.h"

#include <cmath>

#include "localization/MeasureText.h"

namespace quobble {
namespace {

// Distances whose texts the fast path must write exactly as the formatter does.
constexpr float kProbes[] = {0.0f,    0.04f,   0.05f,   5.25f,   12.34f,   99.95f,
                             999.94f, 999.96f, 1000.0f, 1234.5f, 56789.0f, 999949.0f};

// The UTF-8 characters of `s`, or fewer than expected when it is not n of them.
std::size_t SplitCharacters(const std::string& s, std::array<std::string, 10>& out) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size() && n < out.size();) {
    std::size_t len = 1;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0xf0)
      len = 4;
    else if (c >= 0xe0)
      len = 3;
    else if (c >= 0xc0)
      len = 2;
    out[n++] = s.substr(i, len);
    i += len;
  }
  return n;
}

}  // namespace

DistanceTextWriter::DistanceTextWriter(const TextData& textData, const Culture& numberCulture)
    : texts(textData), culture(numberCulture) {
  text.reserve(32);
  fast = LearnDigits();
  for (bool decimal : {true, false})
    for (float probe : kProbes) {
      if (!fast) break;
      const std::string expected = MeasureText::Distance(probe, decimal, texts, culture);
      fast = !WriteFast(probe, decimal) || text == expected;
    }
}

// "0123456789" in the culture's digits, one character each.
bool DistanceTextWriter::LearnDigits() {
  if (SplitCharacters(culture.LocalDigits("0123456789"), digits) != digits.size()) return false;
  decimalMark = culture.DecimalSeparator();
  return !decimalMark.empty();
}

// False for values the fast path leaves to the formatter (1000 or more of the unit).
bool DistanceTextWriter::WriteFast(float distance, bool displayDecimal) {
  const bool kilometres = distance >= 1000.0f;
  const float value = kilometres ? distance / 1000.0f : distance;
  if (!(value >= 0.0f)) return false;
  const double scale = displayDecimal ? 10.0 : 1.0;
  const double rounded = std::floor(double(value) * scale + 0.5);  // half away from zero
  if (rounded >= 1000.0 * scale) return false;
  const int t = int(rounded);
  text.clear();
  const int whole = displayDecimal ? t / 10 : t;
  if (whole >= 100) text += digits[std::size_t(whole / 100)];
  if (whole >= 10) text += digits[std::size_t(whole / 10 % 10)];
  text += digits[std::size_t(whole % 10)];
  if (displayDecimal) {
    text += decimalMark;
    text += digits[std::size_t(t % 10)];
  }
  text += kilometres ? texts.statSuffix_kilometers : texts.statSuffix_meters;
  return true;
}

const std::string& DistanceTextWriter::Write(float distance, bool displayDecimal) {
  if (!fast || !WriteFast(distance, displayDecimal))
    text = MeasureText::Distance(distance, displayDecimal, texts, culture);
  return text;
}

}  // namespace quobble
