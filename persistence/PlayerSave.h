#pragma once
// The player record: everything the game remembers from one launch to the
// next. Every part of the game reads and writes its fields directly; SaveLoad
// stores it as one JSON object whose keys are these field names, in this order.
// Distances are world units (metres), times seconds of scaled game time.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Culture.h"

namespace quobble {

// The statistics shown on the statistics screen.
enum class stat {
  unknown = 0,
  coin_total = 1,
  coin_most = 2,
  runs = 3,
  dist_total = 4,
  dist_totalIngame = 5,
  dist_totalDrop = 6,
  dist_totalClimbed = 7,
  dist_farthest = 8,
  time_total = 9,
  time_longest = 10,
  death_count = 11,
  closecall_count = 12,
  crushavoid_count = 13,
  average_coin = 100,
  average_dist = 101,
  average_time = 102,
};

class PlayerSave {
 public:
  static constexpr std::size_t kDeathListLength = 20;  // deaths remembered

  // A fresh record, created now on the local clock.
  PlayerSave();
  // A fresh record created at `creationTime` (s since 1970-01-01 00:00 local).
  explicit PlayerSave(double creationTime);

  // Seconds from 1970-01-01 00:00 to now, both read on the local clock (no
  // time-zone conversion).
  static double LocalSecondsSinceEpoch();

  bool muteSound = false;
  bool playedTutorial = false;
  bool rolledPowerup = false;
  double realTimeCreation = 0.0;  // s, local clock
  bool milestonePowerup = false;
  bool milestoneSkin = false;
  std::int32_t coins = 0;               // medals owned
  std::int32_t stat_coin_total = 0;     // medals ever earned
  std::int32_t stat_coin_most = 0;      // most medals in one run
  std::int32_t runs = 0;                // runs started
  float stat_dist_total = 0.0f;         // m, in any state
  float stat_dist_totalIngame = 0.0f;   // m, in InGame
  float stat_dist_totalDrop = 0.0f;     // m descended
  float stat_dist_totalClimbed = 0.0f;  // m climbed
  float stat_dist_farthest = 0.0f;      // m, best run
  float stat_time_total = 0.0f;         // s
  float stat_time_longest = 0.0f;       // s
  std::int32_t stat_death_count = 0;
  std::int32_t stat_closecall_count = 0;
  std::int32_t stat_crushavoid_count = 0;  // close calls included
  std::string selectedSkin = "Base";
  std::string selectedTrail;  // empty: no trail
  std::vector<std::string> unlockedSkinIDs;
  std::vector<float> deathList;  // m, run distance of the last deaths, oldest first

  // Keeps the last kDeathListLength deaths: drops the oldest, then appends.
  void AddDeath(float value);

  // Adds an amount >= 0 to a counter or total of the record; the sum
  // stays at the type's largest value instead of wrapping or becoming
  // infinite, so a count never goes backwards.
  static void Increase(std::int32_t& counter, std::int32_t amount = 1);
  static void Increase(float& total, float amount);

  // The statistic's value; the averages divide by `runs` when it is positive
  // (medals in integer division) and give the totals otherwise.
  float getStat(stat statname) const;
  // The statistic as shown: distances and times through the UI's formatters,
  // everything else "{0:N1}" with a fractional part, else "{0:N0}", in the
  // culture of the current language.
  // The member name of a statistic ("dist_total"); its text key is "stat_" + it.
  // nullptr for unknown.
  static const char* StatName(stat s);
  std::string getStatString(stat statname) const;
  std::string getStatString(stat statname, const Culture& culture) const;
};

}  // namespace quobble
