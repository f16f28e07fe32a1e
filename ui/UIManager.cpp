#include "ui/UIManager.h"

#include <cmath>

#include "core/Level.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/TextFormat.h"

namespace quobble {

Transform* UIManager::WorldCanvas() {
  const UIManager* ui = Instance();
  return ui && ui->worldCanvas ? ui->worldCanvas : Level::Root();
}

const TextData& UIManager::CurrentTexts() { return TextDatabase::CurrentTexts(); }

std::string UIManager::GetDistanceText(float distance, bool displayDecimal) {
  return GetDistanceText(distance, displayDecimal, CurrentTexts(),
                         MultilanguageManager::CurrentCulture());
}

std::string UIManager::GetDistanceText(float distance, bool displayDecimal, const TextData& texts,
                                       const Culture& culture) {
  const bool kilometres = distance >= 1000.0f;
  const float value = kilometres ? distance / 1000.0f : distance;
  const std::string& suffix = kilometres ? texts.statSuffix_kilometers : texts.statSuffix_meters;
  return TextFormat::Format(culture, displayDecimal ? "{0:N1}{1}" : "{0:N0}{1}", {value, suffix});
}

std::string UIManager::GetTimeText(float seconds) {
  return GetTimeText(seconds, CurrentTexts(), MultilanguageManager::CurrentCulture());
}

std::string UIManager::GetTimeText(float seconds, const TextData& texts, const Culture& culture) {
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
