#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "persistence/SaveLoad.h"
#include "platform/Log.h"
#include "terrain/BlockManager.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataFolder = FreshTestFolder("director");
    scene.files.SetDataFolder(dataFolder);
    timeManager = scene.CreateObject("Time").AddComponent<TimeManager>();
    SceneObject& object = scene.CreateObject("Director");
    object.SetActive(false);
    director = object.AddComponent<GameManager>();
    director->DifficultyCurve = AnimationCurve::Linear(0.0f, 0.1f, 1.0f, 1.0f);
    object.SetActive(true);
  }
  void TearDown() override { fs::remove_all(dataFolder); }

  // A stand-in runner object registered the way the runner's motion does.
  SceneObject& AddRunnerAt(float x) {
    SceneObject& runner = scene.CreateObject("Runner");
    runner.transform.SetPosition({x, 0.0f, 0.0f});
    director->AddRunner(nullptr, &runner, nullptr);
    return runner;
  }
  void Frame() { scene.Frame(1.0f / 60.0f); }
  std::optional<PlayerSave> Stored() const { return director->Storage().Load(); }

  fs::path dataFolder;
  Scene scene;
  TimeManager* timeManager = nullptr;
  GameManager* director = nullptr;
};

TEST_F(GameManagerTest, CreationStartsInTheMenuWithAFreshRecord) {
  EXPECT_EQ(director->CurrentGameState(), GameState::InMenu);
  EXPECT_TRUE(director->Initialized());
  EXPECT_EQ(director->currentPlayerSave.runs, 0);
  EXPECT_EQ(scene.time.targetFrameRate, 60);
  EXPECT_EQ(director->MaxHeartCount(), 3);
  EXPECT_FLOAT_EQ(director->MinVelocity(), 1.0f);
}

TEST_F(GameManagerTest, TransitionsFollowTheRunRoad) {
  struct Step {
    const char* name;
    std::function<void(GameManager&)> call;
    GameState after;
    int runs;
  };
  const std::vector<Step> road = {
      {"StartGame", [](GameManager& g) { g.StartGame(); }, GameState::Starting, 1},
      {"StartGame again", [](GameManager& g) { g.StartGame(); }, GameState::Starting, 1},
      {"tutorial trigger", [](GameManager& g) { g.SetTutorialVelocity(1, 2); }, GameState::Tutorial,
       1},
      {"next tutorial trigger", [](GameManager& g) { g.SetTutorialVelocity(1, 7); },
       GameState::Tutorial, 1},
      {"ExitTutorial", [](GameManager& g) { g.ExitTutorial(); }, GameState::Starting, 1},
      {"EnterGame", [](GameManager& g) { g.EnterGame(); }, GameState::InGame, 1},
      {"StartGame in a run", [](GameManager& g) { g.StartGame(); }, GameState::InGame, 1},
      {"Revive", [](GameManager& g) { g.Revive(); }, GameState::InGame, 1},
      {"EndGame", [](GameManager& g) { g.EndGame(); }, GameState::Ending, 1},
      {"StartGame after the run", [](GameManager& g) { g.StartGame(); }, GameState::Ending, 1},
      {"EnterMenu", [](GameManager& g) { g.EnterMenu(); }, GameState::InMenu, 1},
      {"StartGame, second run", [](GameManager& g) { g.StartGame(); }, GameState::Starting, 2},
  };
  AddRunnerAt(0.0f);
  for (const Step& step : road) {
    step.call(*director);
    EXPECT_EQ(director->CurrentGameState(), step.after) << step.name;
    EXPECT_EQ(director->currentPlayerSave.runs, step.runs) << step.name;
  }
  EXPECT_TRUE(director->didRevive);
  EXPECT_EQ(director->lastRunPowerup, "None");
}

TEST_F(GameManagerTest, EveryTransitionLeavesOnlyItsOwnStates) {
  using S = GameState;
  struct Transition {
    const char* name;
    std::function<void(GameManager&)> call;
    std::vector<S> from;
    S to;
  };
  const std::vector<Transition> transitions = {
      {"StartGame", [](GameManager& g) { g.StartGame(); }, {S::InMenu}, S::Starting},
      {"SetTutorialVelocity",
       [](GameManager& g) { g.SetTutorialVelocity(1, 2); },
       {S::Starting, S::Tutorial},
       S::Tutorial},
      {"ExitTutorial", [](GameManager& g) { g.ExitTutorial(); }, {S::Tutorial}, S::Starting},
      {"EnterGame", [](GameManager& g) { g.EnterGame(); }, {S::Starting}, S::InGame},
      {"Revive", [](GameManager& g) { g.Revive(); }, {S::InGame}, S::InGame},
      {"EndGame", [](GameManager& g) { g.EndGame(); }, {S::InGame}, S::Ending},
      {"EnterMenu", [](GameManager& g) { g.EnterMenu(); }, {S::Ending}, S::InMenu},
  };
  const S states[] = {S::InMenu, S::Starting, S::InGame, S::Ending, S::Tutorial};
  AddRunnerAt(0.0f);
  LogCapture log;
  for (const Transition& t : transitions) {
    for (S from : states) {
      const bool allowed = std::find(t.from.begin(), t.from.end(), from) != t.from.end();
      director->currentGameState = from;
      director->didRevive = false;
      director->startGameTime = scene.time.time - 10.0f;  // a ten-second run, if it ends
      const PlayerSave before = director->currentPlayerSave;
      log.Clear();
      t.call(*director);
      const std::string where = std::string(t.name) + " from " + GameStateName(from);
      EXPECT_EQ(director->CurrentGameState(), allowed ? t.to : from) << where;
      EXPECT_EQ(log.CountOf(LogType::Warning), allowed ? 0u : 1u) << where;
      if (allowed) continue;
      // Nothing of a refused transition happens.
      EXPECT_EQ(director->currentPlayerSave.runs, before.runs) << where;
      EXPECT_EQ(director->currentPlayerSave.stat_time_total, before.stat_time_total) << where;
      EXPECT_FALSE(director->didRevive) << where;
    }
  }
  EXPECT_TRUE(log.Contains("GameManager.EnterMenu ignored in state Tutorial"));
}

TEST_F(GameManagerTest, ARunEndsOnceAndTriggerSmashesComeOnlyDuringARun) {
  AddRunnerAt(0.0f);
  director->StartGame();
  director->EnterGame();
  for (int i = 0; i < 60; ++i) Frame();
  director->EndGame();
  const float total = director->currentPlayerSave.stat_time_total;
  EXPECT_GT(total, 0.9f);
  for (int i = 0; i < 60; ++i) Frame();
  director->EndGame();  // a late second ending adds nothing
  EXPECT_FLOAT_EQ(director->currentPlayerSave.stat_time_total, total);
  EXPECT_FLOAT_EQ(director->currentPlayerSave.stat_time_longest, total);

  using S = GameState;
  for (S state : {S::InMenu, S::Starting, S::InGame, S::Ending, S::Tutorial}) {
    director->currentGameState = state;
    director->StartSmash(true);  // as a landmark's trigger asks
    const bool inRun = state == S::InGame || state == S::Tutorial;
    EXPECT_EQ(director->isPerformingSmashRoutine, inRun) << GameStateName(state);
    for (int i = 0; i < 600 && director->isPerformingSmashRoutine; ++i) Frame();
  }
}

TEST_F(GameManagerTest, ListensForPatternsFromStartGameUntilEndGame) {
  const std::size_t before = BlockManager::OnPatternSpawned.Count();
  director->StartGame();
  director->StartGame();
  EXPECT_EQ(BlockManager::OnPatternSpawned.Count(), before + 1);
  director->EnterGame();
  director->EndGame();
  EXPECT_EQ(BlockManager::OnPatternSpawned.Count(), before);
  director->EnterMenu();
  director->StartGame();
  director->Object().SetActive(false);  // disabling the director stops it too
  EXPECT_EQ(BlockManager::OnPatternSpawned.Count(), before);
}

TEST_F(GameManagerTest, EnterGameFillsHeartsAndTimesTheFirstSmash) {
  AddRunnerAt(12.0f);
  for (int i = 0; i < 30; ++i) Frame();
  director->StartGame();
  director->EnterGame();
  EXPECT_EQ(director->Lives(), 3);
  EXPECT_FLOAT_EQ(director->StartPos().x, 12.0f);
  EXPECT_FLOAT_EQ(director->lastLandmarkPosition, 12.0f);
  EXPECT_FLOAT_EQ(director->timescaleIncrementDist, 500.0f);
  EXPECT_FLOAT_EQ(director->lastSmashTime, scene.time.time - 3.5f);
  EXPECT_TRUE(director->runningDifficultyRoutine);
  EXPECT_FLOAT_EQ(director->CurrentDifficulty(), 34.0f * 0.1f);
}

TEST_F(GameManagerTest, StageRisesJustPast500mAndLandmarksComeEarly) {
  SceneObject& runner = AddRunnerAt(0.0f);
  director->StartGame();
  director->EnterGame();
  director->difficultyTimer = 60.0f;
  runner.transform.SetPosition({75.0f, 0.0f, 0.0f});
  Frame();
  EXPECT_FLOAT_EQ(director->lastLandmarkPosition, 0.0f);  // not yet: 75 + 25 is not past 100
  runner.transform.SetPosition({75.1f, 0.0f, 0.0f});
  Frame();
  EXPECT_FLOAT_EQ(director->lastLandmarkPosition, 100.0f);
  runner.transform.SetPosition({500.0f, 0.0f, 0.0f});
  director->lastLandmarkPosition = 500.0f;
  Frame();
  EXPECT_EQ(director->CurrentStage(), 0);
  runner.transform.SetPosition({500.1f, 0.0f, 0.0f});
  Frame();
  EXPECT_EQ(director->CurrentStage(), 1);
  EXPECT_FLOAT_EQ(director->difficultyTimer, 0.0f);
  EXPECT_FLOAT_EQ(director->CurrentDifficulty(), 34.0f * 0.1f);
  EXPECT_FLOAT_EQ(director->timescaleIncrementDist, 1000.0f);
  // Even far past several marks, one stage per frame.
  runner.transform.SetPosition({2600.0f, 0.0f, 0.0f});
  Frame();
  EXPECT_EQ(director->CurrentStage(), 2);
}

TEST_F(GameManagerTest, SpeedUpComesASecondAfterTheNextSmashAndGoesAtTheRunEnd) {
  SceneObject& runner = AddRunnerAt(0.0f);
  director->StartGame();
  director->EnterGame();
  runner.transform.SetPosition({501.0f, 0.0f, 0.0f});
  Frame();
  ASSERT_EQ(director->CurrentStage(), 1);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FLOAT_EQ(scene.time.timeScale, 1.0f);  // no smash yet
  director->isSmashing = true;
  Frame();
  director->isSmashing = false;
  for (int i = 0; i < 55; ++i) Frame();
  EXPECT_FLOAT_EQ(scene.time.timeScale, 1.0f);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FLOAT_EQ(scene.time.timeScale, 1.2f);
  director->EndGame();
  EXPECT_FLOAT_EQ(scene.time.timeScale, 1.0f);
  EXPECT_TRUE(director->TimeModList().empty());
  Frame();
  EXPECT_FALSE(director->runningDifficultyRoutine);
  EXPECT_EQ(director->CurrentStage(), 0);
}

TEST_F(GameManagerTest, EndGameRecordsTheRun) {
  AddRunnerAt(10.0f);
  director->StartGame();
  director->EnterGame();
  for (int i = 0; i < 120; ++i) Frame();
  director->endPos = {310.0f, 0.0f, 0.0f};
  director->EndGame();
  EXPECT_FLOAT_EQ(director->lastRunDist, 300.0f);
  EXPECT_NEAR(director->lastRunTime, 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(director->currentPlayerSave.stat_dist_farthest, 300.0f);
  EXPECT_NEAR(director->currentPlayerSave.stat_time_total, 2.0f, 1e-3f);
}

TEST_F(GameManagerTest, SavesAtPauseResumeQuitAndWhenARunReachesTheMenu) {
  EXPECT_FALSE(Stored());
  director->StartGame();
  scene.Pause();
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->runs, 1);
  director->currentPlayerSave.coins = 5;
  scene.Resume();
  EXPECT_EQ(Stored()->coins, 5);
  director->currentPlayerSave.coins = 6;
  director->EnterGame();
  director->EndGame();
  director->EnterMenu();
  EXPECT_EQ(Stored()->coins, 6);
  director->currentPlayerSave.coins = 7;
  scene.Quit();
  EXPECT_EQ(Stored()->coins, 7);
}

TEST_F(GameManagerTest, ARecordThatCannotBeSavedLogsOneErrorAndIsTriedAgain) {
  std::ofstream(dataFolder) << "a file where the data folder should be";
  LogCapture log;
  director->currentPlayerSave.coins = 3;
  scene.Pause();
  scene.Resume();
  EXPECT_TRUE(director->SaveFailed());
  EXPECT_EQ(log.CountOf(LogType::Error), 1u) << "one Error for failures in a row";
  EXPECT_TRUE(log.Contains(dataFolder.string()));
  fs::remove(dataFolder);
  scene.Pause();  // the folder can be made again: the next save gets through
  EXPECT_FALSE(director->SaveFailed());
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->coins, 3);
  fs::remove_all(dataFolder);
  std::ofstream(dataFolder) << "again";
  scene.Quit();
  EXPECT_TRUE(director->SaveFailed());
  EXPECT_EQ(log.CountOf(LogType::Error), 2u) << "a new failure after a success is told again";
  fs::remove(dataFolder);
}

TEST_F(GameManagerTest, LoadsTheStoredRecordOnCreation) {
  PlayerSave record(1000.0);
  record.runs = 41;
  record.playedTutorial = true;
  ASSERT_TRUE(SaveLoad(scene.files).Save(record));
  Scene other;
  other.files.SetDataFolder(dataFolder);
  GameManager* second = other.CreateObject("Director").AddComponent<GameManager>();
  EXPECT_EQ(second->currentPlayerSave.runs, 41);
  EXPECT_TRUE(second->currentPlayerSave.playedTutorial);
}

}  // namespace
}  // namespace quobble
