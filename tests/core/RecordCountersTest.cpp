/*
 * Plays one short run on a record whose counters already sit at their numeric limits, then checks
 * the save file to see that neither has moved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "persistence/SaveLoad.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

// A stored record at the counters' limits plays a run and saves the same
// limits: the count never goes backwards.
TEST(RecordCounters, ARunAtTheLimitsSavesTheLimits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::filesystem::path folder = FreshTestFolder("counters");
  PlayerSave stored(0.0);
  stored.runs = kMax;
  stored.stat_time_total = std::numeric_limits<float>::max();
  Scene scene;
  scene.files.SetDataFolder(folder);
  // Saved before the GameManager is added, because its currentPlayerSave must hold this record as
  // soon as AddComponent returns.
  ASSERT_TRUE(SaveLoad(scene.files).Save(stored));
  scene.CreateObject("Time").AddComponent<TimeManager>();
  GameManager* director = scene.CreateObject("Director").AddComponent<GameManager>();
  ASSERT_EQ(director->currentPlayerSave.runs, kMax);
  director->StartGame();
  director->EnterGame();
  // Sixty frames make one second of play, which vanishes in rounding when added to the largest
  // float.
  for (int i = 0; i < 60; ++i) scene.Frame(1.0f / 60.0f);
  director->EndGame();
  scene.Quit();
  // Read back from the folder, so the check covers what was stored and not what the GameManager
  // holds in memory.
  const auto saved = SaveLoad(scene.files).Load();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->runs, kMax);
  EXPECT_EQ(saved->stat_time_total, std::numeric_limits<float>::max());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quobble
