#pragma once
// The record of every text the player reads; each field's name is its key in
// the language files, its initial value the English default.

#include <string>

namespace quobble {

struct TextData {
  // Units and time formats: the distance display shows the metre suffix below
  // 1000 m and the kilometre suffix from then on; the time display uses the
  // four formats. The other four unit texts are part of the record only.
  std::string statSuffix_meters = "m";
  std::string statSuffix_kilometers = "km";
  std::string statSuffix_seconds = "s";
  std::string statSuffix_minutes = "m";
  std::string statSuffix_hours = "h";
  std::string statSuffix_days = "d";
  std::string statSuffix_timeFormat_dhms = "{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s";
  std::string statSuffix_timeFormat_hms = "{0:D2}h:{1:D2}m:{2:D2}s";
  std::string statSuffix_timeFormat_ms = "{0:D2}m:{1:D2}s";
  std::string statSuffix_timeFormat_s = "{0:D2}s";
};

}  // namespace quobble
