#include "localization/MeasureText.h"

#include <cmath>

#include "localization/TextDatabase.h"
#include "platform/TextFormat.h"

namespace quobble {

const TextData& MeasureText::CurrentTexts() { return TextDatabase::CurrentTexts(); }

std::string MeasureText::Distance(float distance, bool displayDecimal, const TextData& texts,
                                  const Culture& culture) {
  const bool kilometres = distance >= 1000.0f;
  const float value = kilometres ? distance / 1000.0f : distance;
  const std::string& suffix = kilometres ? texts.statSuffix_kilometers : texts.statSuffix_meters;
  return TextFormat::Format(culture, displayDecimal ? "{0:N1}{1}" : "{0:N0}{1}", {value, suffix});
}

std::string MeasureText::Time(float seconds, const TextData& texts, const Culture& culture) {
  const double s = seconds;
  const auto part = [](double x) { return static_cast<long long>(std::trunc(x)); };
  if (s >= 86400.0)
    return TextFormat::Format(culture, texts.statSuffix_timeFormat_dhms,
                              {part(s / 86400.0), part(std::fmod(s, 86400.0) / 3600.0),
                               part(std::fmod(s, 3600.0) / 60.0), part(std::fmod(s, 60.0))});
  if (s >= 3600.0)
    return TextFormat::Format(culture, texts.statSuffix_timeFormat_hms,
                              {part(std::fmod(s, 86400.0) / 3600.0),
                               part(std::fmod(s, 3600.0) / 60.0), part(std::fmod(s, 60.0))});
  if (s >= 60.0)
    return TextFormat::Format(culture, texts.statSuffix_timeFormat_ms,
                              {part(std::fmod(s, 3600.0) / 60.0), part(std::fmod(s, 60.0))});
  return TextFormat::Format(culture, texts.statSuffix_timeFormat_s, {part(s)});
}

}  // namespace quobble
