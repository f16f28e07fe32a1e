#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameRunner.h"
#include "app/RunSummary.h"
#include "core/GameManager.h"
#include "localization/MultilanguageManager.h"
#include "platform/Scene.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

TEST(DirectorAssembly, RunsInTheMenuAndSavesOnQuitInTheChosenLanguage) {
  const fs::path folder = fs::path(::testing::TempDir()) / "director-assembly";
  fs::remove_all(folder);
  Options options;
  options.headless = true;
  options.dataDir = folder.string();
  options.language = "German";
  Scene scene;
  RunSummary summary;
  PrepareScene(scene, options, "quobble", summary);
  for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60.0f);
  ASSERT_TRUE(GameManager::Instance());
  GameManager::Instance()->StartGame();
  EXPECT_EQ(MultilanguageManager::CurrentCulture().Name(), "de");
  EXPECT_FALSE(fs::exists(folder / "save.json"));
  scene.Quit();
  EXPECT_TRUE(fs::exists(folder / "save.json"));
  const auto built = summary.Build();
  EXPECT_EQ(built["state"], "Starting");
  EXPECT_EQ(built["runs"], 1);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quobble
