#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameRunner.h"
#include "app/RunSummary.h"
#include "core/GameManager.h"
#include "localization/MultilanguageManager.h"
#include "platform/Scene.h"
#include "terrain/BlockManager.h"
#include "tests/TestFolder.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

TEST(DirectorAssembly, RunsInTheMenuAndSavesOnQuitInTheChosenLanguage) {
  const fs::path folder = FreshTestFolder("director-assembly");
  Options options;
  options.headless = true;
  options.dataDir = folder.string();
  options.language = "German";
  Scene scene;
  RunSummary summary;
  PrepareScene(scene, options, "quobble", summary);
  for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60.0f);
  ASSERT_TRUE(GameManager::Instance());
  BlockManager* terrain = BlockManager::Instance();
  ASSERT_TRUE(terrain);
  const int spawned = terrain->PatternsSpawned();
  GameManager::Instance()->StartGame();
  // The first run lays the tutorial and then chooses patterns by difficulty.
  EXPECT_EQ(terrain->PatternsSpawned(), spawned + 1);
  EXPECT_EQ(terrain->currentPatternType, patternType::random);
  GameManager::Instance()->EnterGame();
  GameManager::Instance()->EndGame();
  EXPECT_EQ(terrain->currentPatternType, patternType::sequenceToMenu);
  EXPECT_EQ(MultilanguageManager::CurrentCulture().Name(), "de");
  EXPECT_EQ(UIManager::CurrentTexts().tapToStart, "TIPPEN ZUM STARTEN");
  EXPECT_FALSE(fs::exists(folder / "save.json"));
  scene.Quit();
  EXPECT_TRUE(fs::exists(folder / "save.json"));
  const auto built = summary.Build();
  EXPECT_EQ(built["state"], "Ending");
  EXPECT_EQ(built["runs"], 1);
  fs::remove_all(folder);
}

TEST(DirectorAssembly, TheSummaryTellsWhenTheRecordCouldNotBeSaved) {
  const fs::path folder = FreshTestFolder("director-assembly");
  std::ofstream(folder) << "a file where the data folder should be";
  Options options;
  options.headless = true;
  options.dataDir = folder.string();
  Scene scene;
  RunSummary summary;
  PrepareScene(scene, options, "quobble", summary);
  EXPECT_EQ(summary.Build()["save_failed"], false);
  scene.Frame(1.0f / 60.0f);
  scene.Quit();
  EXPECT_EQ(summary.Build()["save_failed"], true);
  fs::remove(folder);
}

}  // namespace
}  // namespace quobble
