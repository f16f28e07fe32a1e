#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsSink_Recording.h"
#include "core/GameManager.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using Value = AnalyticsEvent::Value;

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataFolder = FreshTestFolder("analytics");
    scene.files.SetDataFolder(dataFolder);
    director = scene.CreateObject("Director").AddComponent<GameManager>();
    sink = AnalyticsSink_Recording::Install(scene);
  }
  void TearDown() override { fs::remove_all(dataFolder); }

  static Strings Keys(const AnalyticsEvent& event) {
    Strings keys;
    for (const auto& parameter : event.parameters) keys.push_back(parameter.first);
    return keys;
  }

  fs::path dataFolder;
  Scene scene;
  GameManager* director = nullptr;
  AnalyticsSink_Recording* sink = nullptr;
};

TEST_F(AnalyticsManagerTest, RunAndDeathEventsCarryTheCommonValuesThenTheRun) {
  PlayerSave& record = director->currentPlayerSave;
  record.runs = 4;
  record.stat_time_total = 321.5f;
  record.realTimeCreation = PlayerSave::LocalSecondsSinceEpoch() - 3600.0;  // an hour old
  director->lastRunTime = 61.25f;
  director->lastRunDist = 240.5f;
  director->lastRunPowerup = "fullstop";
  director->lastRunLoseTime = 40.0f;
  director->lastRunLoseDist = 180.0f;
  director->deathTimeList = {"12.34", "25.5", "61.25"};
  director->deathDistList = {"50.12", "110", "240.5"};
  AnalyticsManager::sendRunStats();
  AnalyticsManager::sendDeathStats();
  ASSERT_EQ(sink->events.size(), 2u);

  const AnalyticsEvent& run = sink->events[0];
  EXPECT_EQ(run.name, "RunComplete");
  EXPECT_EQ(Keys(run), (Strings{"PlayerVersion", "RealTime", "GameTime", "Run", "RunTime",
                                "RunDist", "Powerup", "LoseTime", "LoseDist"}));
  EXPECT_FALSE(std::get<std::string>(*run.Find("PlayerVersion")).empty());
  EXPECT_NEAR(std::get<double>(*run.Find("RealTime")), 3600.0, 5.0);
  EXPECT_EQ(*run.Find("GameTime"), Value(321.5f));
  EXPECT_EQ(*run.Find("Run"), Value(4));
  EXPECT_EQ(*run.Find("RunTime"), Value(61.25f));
  EXPECT_EQ(*run.Find("Powerup"), Value(std::string("fullstop")));
  EXPECT_EQ(*run.Find("LoseDist"), Value(180.0f));

  const AnalyticsEvent& deaths = sink->events[1];
  EXPECT_EQ(deaths.name, "DeathStat");
  EXPECT_EQ(*deaths.Find("DeathTimes"), Value(std::string("12.34,25.5,61.25")));
  EXPECT_EQ(*deaths.Find("DeathDistances"), Value(std::string("50.12,110,240.5")));
}

TEST_F(AnalyticsManagerTest, ARunWithoutPowerupOrDeathsReportsNoneAndEmptyLists) {
  director->lastRunPowerup = "";
  AnalyticsManager::sendRunStats();
  AnalyticsManager::sendDeathStats();
  ASSERT_EQ(sink->events.size(), 2u);
  EXPECT_EQ(*sink->events[0].Find("Powerup"), Value(std::string("None")));
  EXPECT_EQ(*sink->events[1].Find("DeathTimes"), Value(std::string()));
}

TEST_F(AnalyticsManagerTest, MilestonesAreSentOncePerRecord) {
  AnalyticsManager::milestone_powerup();
  AnalyticsManager::milestone_powerup();
  AnalyticsManager::skinUnlock("Crown");
  AnalyticsManager::milestone_skin("Crown");
  AnalyticsManager::skinUnlock("Globe");
  AnalyticsManager::milestone_skin("Globe");
  Strings names;
  for (const AnalyticsEvent& e : sink->events) names.push_back(e.name);
  EXPECT_EQ(names, (Strings{"Milestone", "SkinUnlock", "Milestone", "SkinUnlock"}));
  EXPECT_EQ(sink->events[0].Find("SkinID"), nullptr) << "the powerup milestone has no own values";
  EXPECT_EQ(*sink->events[2].Find("SkinID"), Value(std::string("Crown")));
  EXPECT_TRUE(director->currentPlayerSave.milestonePowerup);
  EXPECT_TRUE(director->currentPlayerSave.milestoneSkin);
}

TEST(AnalyticsListTest, ListToStringJoinsWithCommasOnly) {
  EXPECT_EQ(AnalyticsManager::ListToString({}), "");
  EXPECT_EQ(AnalyticsManager::ListToString({"1.5"}), "1.5");
  EXPECT_EQ(AnalyticsManager::ListToString({"1.5", "", "3"}), "1.5,,3");
}

TEST(AnalyticsSceneTest, WithoutAManagerNothingIsSentAndNothingFails) {
  Scene scene;
  const fs::path folder = FreshTestFolder("analytics-none");
  scene.files.SetDataFolder(folder);
  scene.CreateObject("Director").AddComponent<GameManager>();
  AnalyticsManager::sendRunStats();
  AnalyticsManager::milestone_powerup();
  AnalyticsManager::milestone_skin("Crown");
  EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
  // Not sent, so still owed to the record.
  const PlayerSave& record = GameManager::Instance()->currentPlayerSave;
  EXPECT_FALSE(record.milestonePowerup);
  EXPECT_FALSE(record.milestoneSkin);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quobble
