// The whole run loop on the real scene, headless and seeded.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "camera_fx/CameraLogic.h"
#include "core/InputManager.h"
#include "persistence/PlayerSave.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ui/UIText.h"
#include "runner/RunnerPhysicsLogic.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

constexpr int kMinute = 60 * 60;  // frames

std::vector<GameState> Compressed(std::vector<GameState> states) {
  states.erase(std::unique(states.begin(), states.end()), states.end());
  return states;
}

class RunLoopTest : public GameFixture {
 protected:
  // Counts smashes as the blocks close.
  void CountSmashes() {
    GameManager::OnSmash.Subscribe([this] { ++smashes; }, this);
  }
  void TearDown() override {
    GameManager::OnSmash.Unsubscribe(static_cast<const void*>(this));
    GameFixture::TearDown();
  }
  int smashes = 0;
};

TEST_F(RunLoopTest, AFirstRunGoesThroughTheTutorialToGameOverAndBackToTheMenu) {
  UseCrushOnlyLibrary();
  Build();
  Director().InstantKill = true;  // the first crush leads to the revive, the second ends the run
  std::vector<GameState> states;
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() != nullptr; }, 120));
  Director().StartGame();
  Director().StartGame();  // pressed twice: ignored
  EXPECT_EQ(Director().currentPlayerSave.runs, 1);
  const bool back = RunUntil(
      [&] {
        states.push_back(Director().CurrentGameState());
        return states.back() == GameState::InMenu && states.size() > 1;
      },
      10 * kMinute);
  ASSERT_TRUE(back) << "stuck in " << GameStateName(Director().CurrentGameState());

  const std::vector<GameState> order = Compressed(states);
  ASSERT_GE(order.size(), 5u);
  EXPECT_EQ(order.front(), GameState::Starting);
  EXPECT_NE(std::find(order.begin(), order.end(), GameState::Tutorial), order.end());
  const std::vector<GameState> ending(order.end() - 3, order.end());
  EXPECT_EQ(ending,
            (std::vector<GameState>{GameState::InGame, GameState::Ending, GameState::InMenu}));

  // The run's results are on disk as soon as the menu is back.
  const auto text = Files::Read(dataDir / "save.json");
  ASSERT_TRUE(text);
  const auto saved = nlohmann::json::parse(*text);
  EXPECT_EQ(saved["runs"], 1);
  EXPECT_EQ(saved["playedTutorial"], true);
  EXPECT_EQ(saved["stat_death_count"], 2);
  EXPECT_GT(saved["stat_dist_farthest"].get<float>(), 0.0f);
  EXPECT_GT(saved["stat_time_longest"].get<float>(), 0.0f);
  EXPECT_EQ(Director().deathDistList.size(), 2u);
  EXPECT_TRUE(Director().didReviveThisRun);
}

TEST_F(RunLoopTest, TheReviveRefillsTheHeartsOnce) {
  UseCrushOnlyLibrary();
  Build();
  Director().InstantKill = true;
  ASSERT_TRUE(StartRunInGame());
  ASSERT_TRUE(RunUntil([&] { return Director().didReviveThisRun; }, 2 * kMinute));
  EXPECT_EQ(Director().Lives(), Director().MaxHeartCount());
  EXPECT_EQ(Director().currentPlayerSave.stat_death_count, 1);
  EXPECT_NE(Director().MainRunner(), nullptr) << "revived on the spot";
}

TEST_F(RunLoopTest, ANewRunnerAfterADeathCannotChangeSpeedForTwoSeconds) {
  UseCrushOnlyLibrary();
  Build();
  ASSERT_TRUE(StartRunInGame());
  ASSERT_TRUE(
      RunUntil([&] { return Director().currentPlayerSave.stat_death_count == 1; }, 2 * kMinute));
  EXPECT_EQ(Director().Lives(), 2);
  CameraLogic* camera = CameraLogic::Instance();
  const float followedX = camera->ActualPosition().x;
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunnerPhysicsLogic() != nullptr; }, kMinute));
  RunnerPhysicsLogic* fresh = Director().MainRunnerPhysicsLogic();
  ASSERT_TRUE(RunUntil([&] { return fresh->IsVelocityLocked(); }, 10));
  const float lockedAt = scene->time.time;
  EXPECT_TRUE(InputManager::Instance()->VelocityLocked);
  // The camera holds still while the new runner comes in from behind.
  int heldFrames = 0;
  while (fresh->GetTransform().Position().x < followedX - 1.0f &&
         scene->time.time < lockedAt + 1.9f) {
    Frames(1);
    ++heldFrames;
    EXPECT_NEAR(camera->ActualPosition().x, followedX, 1e-3f);
  }
  EXPECT_GT(heldFrames, 10);
  ASSERT_TRUE(RunUntil([&] { return !fresh->IsVelocityLocked(); }, kMinute));
  EXPECT_NEAR(scene->time.time - lockedAt, 2.0f, 0.05f);
  EXPECT_FALSE(InputManager::Instance()->VelocityLocked);
}

// A stage mark passed just before a crush: the speed-up falls due while the
// next runner is not yet sent in, and its notice waits for that runner.
TEST_F(RunLoopTest, TheSpeedUpNoticeWaitsForTheRunnerAfterACrush) {
  UseCrushOnlyLibrary();
  Build();
  ASSERT_TRUE(StartRunInGame());
  Director().timescaleIncrementDist = Director().CurRunDist();
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() == nullptr; }, 2 * kMinute));
  ASSERT_TRUE(RunUntil([&] { return !Director().TimeModList().empty(); }, kMinute));
  EXPECT_EQ(Director().MainRunner(), nullptr) << "due while no runner exists";
  const std::string& notice = UIManager::CurrentTexts().dialogue_speedup;
  const auto shown = [&] {
    for (const Component* c : scene->LiveComponents())
      if (const auto* text = dynamic_cast<const UIText*>(c); text && text->Text() == notice)
        return true;
    return false;
  };
  EXPECT_TRUE(RunUntil(shown, kMinute / 2));
  EXPECT_NE(Director().MainRunner(), nullptr);
}

TEST_F(RunLoopTest, InvincibleTurnsEveryCrushIntoAnEscape) {
  UseCrushOnlyLibrary();
  Build();
  Director().Invincible = true;
  CountSmashes();
  ASSERT_TRUE(StartRunInGame());
  ASSERT_TRUE(RunUntil([&] { return smashes >= 3 && !Director().IsSmashing(); }, 2 * kMinute));
  Frames(120);
  const PlayerSave& record = Director().currentPlayerSave;
  EXPECT_EQ(record.stat_death_count, 0);
  EXPECT_EQ(record.stat_crushavoid_count, smashes);
  EXPECT_EQ(record.stat_closecall_count, smashes) << "within 0.5 is also within 0.75";
}

// The switch stops every new smash: the rhythm's and the landmarks' triggers'.
TEST_F(RunLoopTest, PauseSmashStopsEverySmashLandmarksIncluded) {
  Build();
  Director().PauseSmash = true;
  CountSmashes();
  ASSERT_TRUE(StartRunInGame());
  const float start = Director().MainRunner()->transform.Position().x;
  // Past the second landmark (every 100 m).
  ASSERT_TRUE(
      RunUntil([&] { return Director().MainRunner()->transform.Position().x - start > 230.0f; },
               4 * kMinute));
  EXPECT_EQ(smashes, 0);
  EXPECT_FALSE(Director().CanSmash());
  Director().StartSmash(true);  // as a trigger does
  Frames(2);
  EXPECT_FALSE(Director().IsSmashing());
  Director().PauseSmash = false;
  EXPECT_TRUE(RunUntil([&] { return smashes == 1; }, 10 * 60));
}

TEST_F(RunLoopTest, ATutorialSmashCutsTheWarningShakeShort) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  ASSERT_TRUE(RunUntil([&] { return Director().shakeTimer > 1.5f; }, kMinute));
  Director().StartSmash(true);
  EXPECT_FLOAT_EQ(Director().shakeTimer, 0.0f);
  Frames(2);
  EXPECT_TRUE(Director().IsSmashing()) << "the blocks close on the next frame";
}

TEST_F(RunLoopTest, TheBotPlaysRunsAfterRunsOnItsOwn) {
  options.autoplay = true;
  // The log counts for the whole process: only this game's errors count here.
  const std::size_t errorsBefore = Log::Count(LogType::Error) + Log::Count(LogType::Exception);
  Build();
  Frames(20 * kMinute);
  const auto s = summary.Build();
  EXPECT_GE(s["runs_finished"].get<int>(), 1);
  EXPECT_GT(s["avoids"].get<int>(), s["deaths"].get<int>()) << "the bot survives most smashes";
  EXPECT_EQ(s["log_errors"].get<std::size_t>(), errorsBefore);
}

}  // namespace
}  // namespace quobble

namespace quobble {
namespace {

// The same seed plays the same game: the base of replays and of comparable
// benchmark runs.
TEST_F(RunLoopTest, TheSameSeedPlaysTheSameGame) {
  options.autoplay = true;
  options.seed = 7;
  const auto play = [this] {
    std::filesystem::remove_all(dataDir);
    Build();
    Frames(3 * kMinute);
    nlohmann::json s = summary.Build();
    s.erase("log_errors");  // counted for the whole process
    s.erase("log_warnings");
    const Vec3 at =
        Director().MainRunner() ? Director().MainRunner()->transform.Position() : Vec3{};
    return s.dump() + " " + std::to_string(at.x) + "," + std::to_string(at.y);
  };
  const std::string first = play();
  scene.reset();
  EXPECT_EQ(play(), first);
}

// Nothing of a scene outlives it: the new scene's ceiling is at rest even
// when the old one was reloaded with its ceiling down.
TEST_F(RunLoopTest, AReloadDuringASmashStartsTheNewSceneWithItsCeilingAtRest) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  const auto lowestCeiling = [] {
    float lowest = 0.0f;  // local y of the ceiling rows; 0 at rest
    for (const BlockPattern* p : BlockManager::Instance()->PatternQueue())
      lowest = std::min(lowest, p->topBlocks->LocalPosition().y);
    return lowest;
  };
  ASSERT_TRUE(
      RunUntil([&] { return Director().IsSmashing() && lowestCeiling() < -1.0f; }, kMinute));
  scene->Reload();
  Frames(2);
  ASSERT_EQ(Director().CurrentGameState(), GameState::InMenu);
  EXPECT_EQ(lowestCeiling(), 0.0f);
}

}  // namespace
}  // namespace quobble
