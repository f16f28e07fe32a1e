/*
 * Checks the arithmetic of the player record in memory, without any file: the bounded list of
 * deaths, counters that stop at their limits, averages derived from totals and runs, and the text
 * shown for a statistic in a given culture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

#include "persistence/PlayerSave.h"

namespace quobble {
namespace {

TEST(PlayerSave, AddDeathKeepsTheLastTwenty) {
  PlayerSave record(0.0);
  // Fills the list with 0 to 19; the next death, 99, pushes out the oldest entry, so the list then
  // runs from 1 to 19 and ends with 99.
  for (int i = 0; i < 20; ++i) record.AddDeath(static_cast<float>(i));
  record.AddDeath(99.0f);
  ASSERT_EQ(record.deathList.size(), 20u);
  EXPECT_FLOAT_EQ(record.deathList.front(), 1.0f);
  EXPECT_FLOAT_EQ(record.deathList.back(), 99.0f);
}

TEST(PlayerSave, CountersAndTotalsStayAtTheirLargestValue) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Each row is start, amount and result. Adding 100 to kMax - 5 directly would overflow a signed
  // integer, which is undefined, so the limit has to be applied without forming that sum. Negative
  // counters add normally.
  const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> counts = {
      {0, 1, 1}, {kMax - 1, 1, kMax}, {kMax, 1, kMax}, {kMax - 5, 100, kMax}, {-3, 1, -2},
  };
  for (const auto& [from, amount, expected] : counts) {
    std::int32_t counter = from;
    PlayerSave::Increase(counter, amount);
    EXPECT_EQ(counter, expected) << from << " + " << amount;
  }
  constexpr float kFloatMax = std::numeric_limits<float>::max();
  float total = kFloatMax;
  PlayerSave::Increase(total, kFloatMax);
  EXPECT_EQ(total, kFloatMax);  // not infinite
  total = 1.5f;
  PlayerSave::Increase(total, 2.0f);
  EXPECT_EQ(total, 3.5f);
}

TEST(PlayerSave, AveragesDivideByRunsOnlyWhenThereAreRuns) {
  PlayerSave record(0.0);
  record.stat_coin_total = 7;
  record.stat_dist_totalIngame = 7.0f;
  record.stat_time_total = 9.0f;
  record.runs = 0;
  // With no runs the total itself is returned, which avoids a division by zero.
  EXPECT_FLOAT_EQ(record.getStat(stat::average_coin), 7.0f);
  EXPECT_FLOAT_EQ(record.getStat(stat::average_dist), 7.0f);
  EXPECT_FLOAT_EQ(record.getStat(stat::average_time), 9.0f);
  record.runs = 2;
  EXPECT_FLOAT_EQ(record.getStat(stat::average_coin), 3.0f);  // integer division
  EXPECT_FLOAT_EQ(record.getStat(stat::average_dist), 3.5f);
  EXPECT_FLOAT_EQ(record.getStat(stat::average_time), 4.5f);
  EXPECT_FLOAT_EQ(record.getStat(stat::runs), 2.0f);
  EXPECT_FLOAT_EQ(record.getStat(stat::unknown), 0.0f);
  EXPECT_FLOAT_EQ(record.getStat(static_cast<stat>(55)), 0.0f);
}

TEST(PlayerSave, StatStringsFollowTheCulture) {
  PlayerSave record(0.0);
  record.runs = 1234;
  record.stat_closecall_count = 5;
  record.stat_dist_farthest = 1234.5f;
  record.stat_time_longest = 61.0f;
  record.stat_dist_totalIngame = 4.5f;
  record.stat_coin_total = 9;
  const Culture english = Culture::English();
  const Culture german("de_DE");
  EXPECT_EQ(record.getStatString(stat::runs, english), "1,234");
  EXPECT_EQ(record.getStatString(stat::runs, german), "1.234");
  EXPECT_EQ(record.getStatString(stat::closecall_count, english), "5");
  // From metres to kilometres with one decimal: 1234.5 becomes 1.2km.
  EXPECT_EQ(record.getStatString(stat::dist_farthest, english), "1.2km");
  EXPECT_EQ(record.getStatString(stat::dist_farthest, german), "1,2km");
  EXPECT_EQ(record.getStatString(stat::time_longest, english), "01m:01s");
  // A fractional non-distance, non-time statistic shows one decimal.
  record.runs = 2;
  // 9 coins in 2 runs make 4 by integer division, so there is no fraction to show.
  EXPECT_EQ(record.getStatString(stat::average_coin, english), "4");
  // 4.5 / 2 is exactly 2.25 and must show as 2,3; rounding halves to even would give 2,2.
  EXPECT_EQ(record.getStatString(stat::average_dist, german), "2,3m");
}

}  // namespace
}  // namespace quobble
