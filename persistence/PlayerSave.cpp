#include "persistence/PlayerSave.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "localization/MeasureText.h"
#include "localization/MultilanguageManager.h"
#include "platform/TextFormat.h"

namespace quobble {

PlayerSave::PlayerSave() : PlayerSave(LocalSecondsSinceEpoch()) {}

PlayerSave::PlayerSave(double creationTime) : realTimeCreation(creationTime) {}

double PlayerSave::LocalSecondsSinceEpoch() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // The local wall clock read as if it were UTC: seconds since the local 1970.
  const double utc = duration<double>(now.time_since_epoch()).count();
  return utc + static_cast<double>(local.tm_gmtoff);
}

void PlayerSave::AddDeath(float value) {
  while (deathList.size() >= kDeathListLength) deathList.erase(deathList.begin());
  deathList.push_back(value);
}

void PlayerSave::Increase(std::int32_t& counter, std::int32_t amount) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  counter = counter > kMax - amount ? kMax : counter + amount;
}

void PlayerSave::Increase(float& total, float amount) {
  total = std::fmin(total + amount, std::numeric_limits<float>::max());
}

float PlayerSave::getStat(stat statname) const {
  switch (statname) {
    case stat::unknown: return 0.0f;
    case stat::coin_total: return static_cast<float>(stat_coin_total);
    case stat::coin_most: return static_cast<float>(stat_coin_most);
    case stat::runs: return static_cast<float>(runs);
    case stat::dist_total: return stat_dist_total;
    case stat::dist_totalIngame: return stat_dist_totalIngame;
    case stat::dist_totalDrop: return stat_dist_totalDrop;
    case stat::dist_totalClimbed: return stat_dist_totalClimbed;
    case stat::dist_farthest: return stat_dist_farthest;
    case stat::time_total: return stat_time_total;
    case stat::time_longest: return stat_time_longest;
    case stat::death_count: return static_cast<float>(stat_death_count);
    case stat::closecall_count: return static_cast<float>(stat_closecall_count);
    case stat::crushavoid_count: return static_cast<float>(stat_crushavoid_count);
    case stat::average_coin:
      return static_cast<float>(runs > 0 ? stat_coin_total / runs : stat_coin_total);
    case stat::average_dist:
      return runs > 0 ? stat_dist_totalIngame / static_cast<float>(runs) : stat_dist_totalIngame;
    case stat::average_time:
      return runs > 0 ? stat_time_total / static_cast<float>(runs) : stat_time_total;
  }
  return 0.0f;
}

std::string PlayerSave::getStatString(stat statname) const {
  return getStatString(statname, MultilanguageManager::CurrentCulture());
}

std::string PlayerSave::getStatString(stat statname, const Culture& culture) const {
  const float value = getStat(statname);
  switch (statname) {
    case stat::dist_total:
    case stat::dist_totalIngame:
    case stat::dist_totalDrop:
    case stat::dist_totalClimbed:
    case stat::dist_farthest:
    case stat::average_dist:
      return MeasureText::Distance(value, true, MeasureText::CurrentTexts(), culture);
    case stat::time_total:
    case stat::time_longest:
    case stat::average_time: return MeasureText::Time(value, MeasureText::CurrentTexts(), culture);
    default: break;
  }
  const bool fractional = value != std::trunc(value);
  return TextFormat::Format(culture, fractional ? "{0:N1}" : "{0:N0}", {value});
}

const char* PlayerSave::StatName(stat s) {
  switch (s) {
    case stat::coin_total: return "coin_total";
    case stat::coin_most: return "coin_most";
    case stat::runs: return "runs";
    case stat::dist_total: return "dist_total";
    case stat::dist_totalIngame: return "dist_totalIngame";
    case stat::dist_totalDrop: return "dist_totalDrop";
    case stat::dist_totalClimbed: return "dist_totalClimbed";
    case stat::dist_farthest: return "dist_farthest";
    case stat::time_total: return "time_total";
    case stat::time_longest: return "time_longest";
    case stat::death_count: return "death_count";
    case stat::closecall_count: return "closecall_count";
    case stat::crushavoid_count: return "crushavoid_count";
    case stat::average_coin: return "average_coin";
    case stat::average_dist: return "average_dist";
    case stat::average_time: return "average_time";
    case stat::unknown: break;
  }
  return nullptr;
}

}  // namespace quobble
