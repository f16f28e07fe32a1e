/*
 * Checks the distance and time texts against tables of values and expected strings, in English and
 * once in German for its separators.
 */
#include <gtest/gtest.h>

#include "ui/UIManager.h"

namespace quobble {
namespace {

TEST(UIManager, DistanceTextChoosesTheUnitBeforeRounding) {
  const TextData texts;
  const Culture english = Culture::English();
  // The unit follows the unrounded distance: 999.96 is below 1000, so it stays in metres and
  // rounds to 1,000.0m, while 1500 without decimals is 1.5 km and rounds to 2km.
  const std::vector<std::tuple<float, bool, const char*>> cases = {
      {0.0f, true, "0.0m"},    {100.0f, true, "100.0m"},    {1500.0f, true, "1.5km"},
      {1500.0f, false, "2km"}, {999.96f, true, "1,000.0m"}, {12345678.0f, true, "12,345.7km"},
      {300.0f, false, "300m"},
  };
  for (const auto& [distance, decimal, expected] : cases)
    EXPECT_EQ(UIManager::GetDistanceText(distance, decimal, texts, english), expected) << distance;
  EXPECT_EQ(UIManager::GetDistanceText(1234567.0f, true, texts, Culture("de_DE")), "1.234,6km");
  EXPECT_EQ(UIManager::GetDistanceText(100.0f), "100.0m");  // without a manager: English
}

TEST(UIManager, TimeTextTruncatesEachPart) {
  const TextData texts;
  const Culture english = Culture::English();
  // Leading units that are zero are left out, but seconds are not. 90061 is 86400 + 3600 + 60 + 1,
  // one of each unit.
  const std::vector<std::pair<float, const char*>> cases = {
      {5.7f, "05s"},
      {0.0f, "00s"},
      {59.99f, "59s"},
      {61.0f, "01m:01s"},
      {3599.5f, "59m:59s"},
      {3600.0f, "01h:00m:00s"},
      {86400.0f, "01d:00h:00m:00s"},
      {90061.0f, "01d:01h:01m:01s"},
  };
  for (const auto& [seconds, expected] : cases)
    EXPECT_EQ(UIManager::GetTimeText(seconds, texts, english), expected) << seconds;
}

}  // namespace
}  // namespace quobble
