#pragma once
// The record of every text the player reads; each field's name is its key in
// the language files, its initial value the English default. Fields() lists
// them in declaration order, the order of the keys in a written file.

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quobble {

struct TextData {
  // [SECTION] Start, title and controls.
  std::string start3 = "3";  // count-down in the start pattern
  std::string start2 = "2";
  std::string start1 = "1";
  std::string tutorialHide = "HIDE HERE";  // hint in the tutorial pattern
  std::string appName = "Quobble";         // the application's name on the device
  std::string titleMain = "QUOBBLE";
  std::string titleX = "X";
  std::string tapToStart = "TAP TO START";
  std::string tapToResume = "TAP ANYWHERE TO RESUME";
  std::string startGameGo = "GO!";
  std::string holdLeft = "HOLD TO SLOW DOWN";
  std::string holdStop = "HOLD TO STOP";  // the slow-down label with Full Stop
  std::string holdRight = "HOLD TO SPEED UP";
  std::string powerup_pow = "POW";

  // [SECTION] Powerups: "powerup_" + ID + "_n" (name) or "_d" (description).
  std::string powerup_highcrushzone_n = "HIGH CRUSH ZONE";
  std::string powerup_highcrushzone_d = "HIGHLIGHT CEILING'S CRUSH ZONES";
  std::string powerup_lowcrushzone_n = "LOW CRUSH ZONE";
  std::string powerup_lowcrushzone_d = "HIGHLIGHT FLOOR'S CRUSH ZONES";
  std::string powerup_fullstop_n = "FULL STOP";
  std::string powerup_fullstop_d = "SLOW TO A FULL STOP";
  std::string powerup_stickygears_n = "STICKY GEARS";
  std::string powerup_stickygears_d = "CRUSH INTERVAL +100%";
  std::string powerup_unomas_n = "UNO MAS";
  std::string powerup_unomas_d = "+1 HEART";
  std::string powerup_doubletrouble_n = "DOUBLE TROUBLE";
  std::string powerup_doubletrouble_d = "+2 HEARTS";
  std::string powerup_ohbabyatriple_n = "OH BABY A TRIPLE!";
  std::string powerup_ohbabyatriple_d = "+3 HEARTS";
  std::string powerup_jammedup_n = "JAMMED UP";
  std::string powerup_jammedup_d = "+6s CRUSH INTERVAL AFTER DEATH";
  std::string powerup_duplicate_n = "DUPLICATE!";
  std::string powerup_duplicate_d = "DOUBLE REWARDS";

  // [SECTION] Statistics: "stat_" + the name of a PlayerSave stat member.
  std::string stat_unknown = "UNKNOWN";
  std::string stat_coin_total = "MEDALS COLLECTED";
  std::string stat_coin_most = "MOST MEDALS COLLECTED";
  std::string stat_runs = "RUNS";
  std::string stat_dist_total = "TOTAL DIST TRAVELED";
  std::string stat_dist_totalIngame = "DIST TRAVELED";
  std::string stat_dist_totalDrop = "DIST DROPPED";
  std::string stat_dist_totalClimbed = "DIST CLIMBED";
  std::string stat_dist_farthest = "BEST DIST";
  std::string stat_time_total = "TOTAL TIME";
  std::string stat_time_longest = "LONGEST RUN";
  std::string stat_death_count = "CRUSHED";
  std::string stat_closecall_count = "CLOSE CALLS";
  std::string stat_crushavoid_count = "AVOIDS";
  std::string stat_current_dist = "DIST";  // read by the post-game stretch
  std::string stat_current_time = "TIME";
  std::string stat_average_coin = "AVERAGE MEDALS";
  std::string stat_average_dist = "AVERAGE DISTANCE";
  std::string stat_average_time = "AVERAGE TIME";

  // [SECTION] Units and time formats: the distance display shows the metre
  // suffix below 1000 m and the kilometre suffix from then on; the time
  // display uses the four formats. The other four unit texts are part of the
  // record only.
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

  // [SECTION] Action texts after each smash: one entry is picked at random.
  // Never empty (a language file cannot empty them).
  std::vector<std::string> alive_normal = {"YEAH!",    "CHEESE!",    "COOL!",      "NICE!",
                                           "AWESOME!", "WONDERFUL!", "FANTASTIC!", "PERFECT!"};
  std::vector<std::string> alive_close = {"SO CLOSE!", "NEAR MISS!", "NEAR HIT!"};
  std::vector<std::string> dead = {"OH NO!",
                                   "*_*b...",
                                   "*&@#$",
                                   "WATCH OUT!",
                                   "BLEEHHH!",
                                   "*>.<*",
                                   "(\u256F'\u25A1')\u256F\uFE35 \u253B\u2501\u253B"};

  // [SECTION] Skins, HUD and messages.
  std::string dialogue_speedup = "LET'S PICK UP THE PACE!";
  std::string newBest = "NEW BEST!";                  // follows the runner past the record
  std::string skin_currentCurrency = "YOU HAVE {0}";  // {0}: medals owned
  std::string skin_dist = "YOU RAN {0}";              // {0}: formatted total distance
  std::string skin_selected = "SELECTED";
  std::string skin_select = "SELECT";
  std::string skin_next = "NEXT";
  std::string skin_requirementDistanceSuffix = "m";
  std::string distanceDisplay_current = "CURRENT";
  std::string distanceDisplay_best = "BEST";
  std::string distanceDisplay_skin = "SKIN";

  // [SECTION] The menu's settings panel: its comfort toggles and the vibration switch.
  std::string settings_reducedMotion = "REDUCED MOTION";
  std::string settings_reducedFlashing = "REDUCED FLASHING";
  std::string settings_vibration = "VIBRATION";
  // The page's record transfer: the record saved as a file, and read back from one.
  std::string settings_exportRecord = "EXPORT RECORD";
  std::string settings_importRecord = "IMPORT RECORD";
  std::string settings_importRefused = "NOT A RECORD FILE: NOTHING CHANGED";
  // The language choice shows each language by its own name, in its own script.
  std::string languageName = "English";

  // [SECTION] The pause screen's way out of a run, and the screen asking for a
  // landscape view (a phone held upright, a window taller than wide).
  std::string pause_endRun = "END RUN";
  std::string turn_phone = "TURN YOUR PHONE TO PLAY";
  std::string turn_window = "MAKE THE WINDOW WIDER TO PLAY";

  // [SECTION] The keys.
  using Member = std::variant<std::string TextData::*, std::vector<std::string> TextData::*>;
  struct Field {
    const char* key;
    Member member;
  };
  static constexpr std::size_t kFieldCount = 85;
  // Every field in declaration order.
  static const std::array<Field, kFieldCount>& Fields();
  // The field of `key`, or nullptr when the record has no such key.
  static const Field* Find(std::string_view key);
};

}  // namespace quobble
