#pragma once
// The whole game's scene for tests, with its data folder in the test's
// temporary folder (a fresh start-up: no save file from an earlier run).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SceneAssembly.h"
#include "tests/TestFolder.h"

namespace quobble {

inline void BuildTestGame(Scene& scene, Options& options, RunSummary& summary,
                          const std::string& folder) {
  options.dataDir = FreshTestFolder(folder).string();
  scene.files.SetDataFolder(options.dataDir);
  BuildGameScene(scene, options, summary);
}

}  // namespace quobble
