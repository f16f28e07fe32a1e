#pragma once
// The whole game's scene for tests, with its data folder in the test's
// temporary folder (a fresh start-up: no save file from an earlier run).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SceneAssembly.h"

namespace quobble {

inline void BuildTestGame(Scene& scene, Options& options, RunSummary& summary,
                          const std::string& folder) {
  // Named after the test too: ctest runs the tests of one fixture side by side.
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  options.dataDir = (std::filesystem::path(::testing::TempDir()) / (folder + "-" + test)).string();
  std::filesystem::remove_all(options.dataDir);
  scene.files.SetDataFolder(options.dataDir);
  BuildGameScene(scene, options, summary);
}

}  // namespace quobble
