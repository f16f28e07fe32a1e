// The events of a whole run of the real game, as the data folder's log holds them.

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "analytics/AnalyticsManager.h"
#include "powerups/PowerupManager.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

using AnalyticsRunTest = GameFixture;

TEST_F(AnalyticsRunTest, AFreshRecordReportsThePowerupMilestoneOfItsFirstRoll) {
  Build();
  Frames(2);
  ASSERT_NE(PowerupManager::Instance()->CurrentPowerup(), nullptr);  // rolled at start-up
  int powerupMilestones = 0;  // the skin milestone carries a SkinID, the powerup one nothing
  std::ifstream in(dataDir / AnalyticsManager::kLogFile);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.value("event", "") == "Milestone" && !event["params"].contains("SkinID"))
      ++powerupMilestones;
  }
  EXPECT_EQ(powerupMilestones, 1);
  EXPECT_TRUE(Director().currentPlayerSave.milestonePowerup);
}

TEST_F(AnalyticsRunTest, ReturningToTheMenuLogsTheRunThenItsDeaths) {
  UseCrushOnlyLibrary();
  Build();
  Director().InstantKill = true;  // two crushes: the revive, then the end
  ASSERT_TRUE(StartRunInGame());
  ASSERT_TRUE(
      RunUntil([&] { return Director().CurrentGameState() == GameState::Ending; }, 10 * 60 * 60));
  ASSERT_TRUE(
      RunUntil([&] { return Director().CurrentGameState() == GameState::InMenu; }, 10 * 60 * 60));

  std::vector<nlohmann::json> run;  // the events after start-up's skin grants
  std::ifstream in(dataDir / AnalyticsManager::kLogFile);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(event.is_discarded()) << line;
    if (event["event"] == "RunComplete" || event["event"] == "DeathStat") run.push_back(event);
  }
  ASSERT_EQ(run.size(), 2u);
  EXPECT_EQ(run[0]["event"], "RunComplete");
  EXPECT_EQ(run[0]["params"]["Run"], 1);
  // The powerup the run started with (a fresh record's first roll is the full stop).
  EXPECT_EQ(run[0]["params"]["Powerup"], Director().lastRunPowerup);
  EXPECT_NE(Director().lastRunPowerup, "");
  EXPECT_GT(run[0]["params"]["RunDist"].get<float>(), 0.0f);
  EXPECT_EQ(run[1]["event"], "DeathStat");
  const std::string distances = run[1]["params"]["DeathDistances"];
  EXPECT_EQ(std::count(distances.begin(), distances.end(), ','), 1) << distances;
}

}  // namespace
}  // namespace quobble
