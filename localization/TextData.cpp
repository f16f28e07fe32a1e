#include "localization/TextData.h"

namespace quobble {
namespace {

const std::array<TextData::Field, TextData::kFieldCount> kFields{{
    {"start3", &TextData::start3},
    {"start2", &TextData::start2},
    {"start1", &TextData::start1},
    {"tutorialHide", &TextData::tutorialHide},
    {"appName", &TextData::appName},
    {"titleMain", &TextData::titleMain},
    {"titleX", &TextData::titleX},
    {"tapToStart", &TextData::tapToStart},
    {"tapToResume", &TextData::tapToResume},
    {"startGameGo", &TextData::startGameGo},
    {"holdLeft", &TextData::holdLeft},
    {"holdStop", &TextData::holdStop},
    {"holdRight", &TextData::holdRight},
    {"powerup_pow", &TextData::powerup_pow},
    {"powerup_highcrushzone_n", &TextData::powerup_highcrushzone_n},
    {"powerup_highcrushzone_d", &TextData::powerup_highcrushzone_d},
    {"powerup_lowcrushzone_n", &TextData::powerup_lowcrushzone_n},
    {"powerup_lowcrushzone_d", &TextData::powerup_lowcrushzone_d},
    {"powerup_fullstop_n", &TextData::powerup_fullstop_n},
    {"powerup_fullstop_d", &TextData::powerup_fullstop_d},
    {"powerup_stickygears_n", &TextData::powerup_stickygears_n},
    {"powerup_stickygears_d", &TextData::powerup_stickygears_d},
    {"powerup_unomas_n", &TextData::powerup_unomas_n},
    {"powerup_unomas_d", &TextData::powerup_unomas_d},
    {"powerup_doubletrouble_n", &TextData::powerup_doubletrouble_n},
    {"powerup_doubletrouble_d", &TextData::powerup_doubletrouble_d},
    {"powerup_ohbabyatriple_n", &TextData::powerup_ohbabyatriple_n},
    {"powerup_ohbabyatriple_d", &TextData::powerup_ohbabyatriple_d},
    {"powerup_jammedup_n", &TextData::powerup_jammedup_n},
    {"powerup_jammedup_d", &TextData::powerup_jammedup_d},
    {"powerup_duplicate_n", &TextData::powerup_duplicate_n},
    {"powerup_duplicate_d", &TextData::powerup_duplicate_d},
    {"stat_unknown", &TextData::stat_unknown},
    {"stat_coin_total", &TextData::stat_coin_total},
    {"stat_coin_most", &TextData::stat_coin_most},
    {"stat_runs", &TextData::stat_runs},
    {"stat_dist_total", &TextData::stat_dist_total},
    {"stat_dist_totalIngame", &TextData::stat_dist_totalIngame},
    {"stat_dist_totalDrop", &TextData::stat_dist_totalDrop},
    {"stat_dist_totalClimbed", &TextData::stat_dist_totalClimbed},
    {"stat_dist_farthest", &TextData::stat_dist_farthest},
    {"stat_time_total", &TextData::stat_time_total},
    {"stat_time_longest", &TextData::stat_time_longest},
    {"stat_death_count", &TextData::stat_death_count},
    {"stat_closecall_count", &TextData::stat_closecall_count},
    {"stat_crushavoid_count", &TextData::stat_crushavoid_count},
    {"stat_current_dist", &TextData::stat_current_dist},
    {"stat_current_time", &TextData::stat_current_time},
    {"stat_average_coin", &TextData::stat_average_coin},
    {"stat_average_dist", &TextData::stat_average_dist},
    {"stat_average_time", &TextData::stat_average_time},
    {"statSuffix_meters", &TextData::statSuffix_meters},
    {"statSuffix_kilometers", &TextData::statSuffix_kilometers},
    {"statSuffix_seconds", &TextData::statSuffix_seconds},
    {"statSuffix_minutes", &TextData::statSuffix_minutes},
    {"statSuffix_hours", &TextData::statSuffix_hours},
    {"statSuffix_days", &TextData::statSuffix_days},
    {"statSuffix_timeFormat_dhms", &TextData::statSuffix_timeFormat_dhms},
    {"statSuffix_timeFormat_hms", &TextData::statSuffix_timeFormat_hms},
    {"statSuffix_timeFormat_ms", &TextData::statSuffix_timeFormat_ms},
    {"statSuffix_timeFormat_s", &TextData::statSuffix_timeFormat_s},
    {"alive_normal", &TextData::alive_normal},
    {"alive_close", &TextData::alive_close},
    {"dead", &TextData::dead},
    {"dialogue_speedup", &TextData::dialogue_speedup},
    {"newBest", &TextData::newBest},
    {"skin_currentCurrency", &TextData::skin_currentCurrency},
    {"skin_dist", &TextData::skin_dist},
    {"skin_selected", &TextData::skin_selected},
    {"skin_select", &TextData::skin_select},
    {"skin_next", &TextData::skin_next},
    {"skin_requirementDistanceSuffix", &TextData::skin_requirementDistanceSuffix},
    {"distanceDisplay_current", &TextData::distanceDisplay_current},
    {"distanceDisplay_best", &TextData::distanceDisplay_best},
    {"distanceDisplay_skin", &TextData::distanceDisplay_skin},
    {"settings_reducedMotion", &TextData::settings_reducedMotion},
    {"settings_reducedFlashing", &TextData::settings_reducedFlashing},
    {"settings_vibration", &TextData::settings_vibration},
}};

}  // namespace

const std::array<TextData::Field, TextData::kFieldCount>& TextData::Fields() { return kFields; }

const TextData::Field* TextData::Find(std::string_view key) {
  for (const Field& field : kFields)
    if (key == field.key) return &field;
  return nullptr;
}

}  // namespace quobble
