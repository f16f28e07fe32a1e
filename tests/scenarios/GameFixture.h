#pragma once
// The real game scene, headless and seeded, in a fresh data folder: the base of
// the scenario tests. Frames advance at the headless frame time of 1/60 s.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/FrameDriver.h"
#include "app/Options.h"
#include "app/RunSummary.h"
#include "app/SceneAssembly.h"
#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/WavAudioOutput.h"
#include "platform/ui/RectTransform.h"
#include "tests/TestFolder.h"

namespace quobble {

class GameFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    dataDir = FreshTestFolder("scenario");
    Log::SetEcho(false);
  }

  void TearDown() override {
    scene.reset();
    Log::SetEcho(true);
    std::filesystem::remove_all(dataDir);
  }

  // A player record in the data folder, for Build to load (`json` as the save file holds it).
  void WriteRecord(const std::string& json) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "save.json") << json;
  }

  // Builds the game; options may be adjusted first (seed, autoplay, ...).
  void Build() {
    options.dataDir = dataDir.string();
    options.headless = true;
    scene = std::make_unique<Scene>();
    scene->files.SetDataFolder(dataDir);
    if (!contentDir.empty()) scene->resources.SetFolder(contentDir);
    if (!audioOut.empty())
      scene->audio.SetOutput(std::make_unique<WavAudioOutput>(audioOut.string()));
    if (holdBackStartWork) scene->deferred.HoldBack();
    BuildGameScene(*scene, options, summary);
    driver = std::make_unique<FrameDriver>(options);
  }

  // A fresh record and a new scene of the seeded bot game, started at once,
  // on a screen of the given size.
  void BuildBotGame(std::uint32_t seed, int width = 2436, int height = 1125) {
    scene.reset();
    std::filesystem::remove_all(dataDir);
    options.seed = seed;
    options.autoplay = true;
    options.start = true;
    options.width = width;
    options.height = height;
    Build();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      driver->BeforeFrame(*scene);
      scene->Frame(kFrame);
    }
  }

  // Runs frames until the condition holds or the limit passes; true if it held.
  bool RunUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }

  GameManager& Director() { return *GameManager::Instance(); }
  // A tap of `pointer` (0 the mouse, 1.. fingers) at a screen point (pixels,
  // origin bottom left), held two frames, then two frames after it.
  void TapAt(Vec2 at, int pointer = 0) {
    scene->input.SetPointers({{pointer, at, true}});
    Frames(2);
    scene->input.ClearPointers();
    Frames(2);
  }
  // A tap in the middle of the element of `button`.
  void Tap(const Component& button) {
    const UIRect r = button.GetComponent<RectTransform>()->ScreenBounds();
    TapAt({(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f});
  }

  // A copy of the game's content whose ordinary patterns are all replaced by
  // one that is nothing but crush columns: every smash of a run finds the
  // runner within reach of one.
  void UseCrushOnlyLibrary() {
    UseOnlyPattern(R"({"name": "BlockPattern_Crush", "rating": "Easy", "customPattern": true,)"
                   R"( "floor": [0, 0, 0, 0, 0, 0, 0, 0], "ceiling": [2, 2, 2, 2, 2, 2, 2, 2]})");
  }

  // A copy of the game's content whose ordinary patterns are all replaced by
  // the one pattern `json` (named "BlockPattern_Crush" in the file system).
  void UseOnlyPattern(const std::string& json) {
    contentDir = dataDir / "content";
    const std::filesystem::path source = Resources().Folder();
    std::filesystem::create_directories(contentDir);
    std::filesystem::copy(source, contentDir, std::filesystem::copy_options::recursive);
    const std::filesystem::path patterns = contentDir / "Templates" / "Patterns";
    for (const auto& entry : std::filesystem::directory_iterator(patterns)) {
      const std::string name = entry.path().filename().string();
      if (name.find("Special") == std::string::npos && name.find("Landmark") == std::string::npos)
        std::filesystem::remove(entry.path());
    }
    std::ofstream(patterns / "BlockPattern_Crush.json") << json;
  }

  // Skips the tutorial and starts a run; true once the runner is in the game.
  bool StartRunInGame(int limit = 60 * 30) {
    Director().currentPlayerSave.playedTutorial = true;
    if (!RunUntil([&] { return Director().MainRunner() != nullptr; }, 120)) return false;
    Director().StartGame();
    return RunUntil([&] { return Director().CurrentGameState() == GameState::InGame; }, limit);
  }

  Options options;
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;  // empty: the game's own content
  std::filesystem::path audioOut;    // empty: no recording of the sound
  // As the page starts: the work the first frame does not need waits in the
  // scene's deferred work until the test runs it.
  bool holdBackStartWork = false;
  std::unique_ptr<Scene> scene;
  RunSummary summary;
  std::unique_ptr<FrameDriver> driver;
  LogCapture log;
};

}  // namespace quobble
