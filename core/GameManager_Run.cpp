// The run transitions. Only StartGame tests the state it leaves; the others
// are carried out whatever the state, as their callers (triggers, the smash
// cycle) can only fire in the right one.
//
//   InMenu -StartGame-> Starting -EnterGame-> InGame -EndGame-> Ending
//   Starting/Tutorial -SetTutorialVelocity-> Tutorial -ExitTutorial-> Starting
//   Ending -EnterMenu-> InMenu

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "powerups/PowerupManager.h"
#include "runner/RunnerPhysicsLogic.h"
#include "skins/SpriteManager.h"
#include "terrain/BlockManager.h"

namespace quobble {

void GameManager::StartGame() {
  if (currentGameState != GameState::InMenu) return;
  SubscribePatternSpawned();
  PlayerSave::Increase(currentPlayerSave.runs);
  deathTimeList.clear();
  deathDistList.clear();
  const PowerupManager* powerups = PowerupManager::Instance();
  const Powerup* powerup = powerups ? powerups->CurrentPowerup() : nullptr;
  lastRunPowerup = powerup ? powerup->ID() : "None";
  didReviveThisRun = false;
  currentGameState = GameState::Starting;
  if (BlockManager* terrain = BlockManager::Instance()) {
    if (currentPlayerSave.playedTutorial)
      terrain->SpawnStartPattern();
    else
      terrain->SpawnTutorialPattern();
    terrain->currentPatternType = patternType::random;
  }
  // Pending the screen flow: UIManager.StartGame().
  // Every run shows the landmark pictures from the first one again.
  if (SpriteManager* sprites = SpriteManager::Instance()) sprites->ResetLandmarkIndex();
  // The runner sprints to the top speed within half a second.
  if (currentRunnerPhysics) currentRunnerPhysics->TargetVelocity(0.5f, GlobalSettings::maxVelocity);
}

void GameManager::SetTutorialVelocity(float duration, float velocity) {
  currentGameState = GameState::Tutorial;
  if (currentRunnerPhysics) currentRunnerPhysics->TargetVelocity(duration, velocity);
}

void GameManager::ExitTutorial() { currentGameState = GameState::Starting; }

void GameManager::EnterGame() {
  removeAllTimeMods();
  timescaleIncrementDist = GlobalSettings::timescale_incrementDist;
  startGameTime = Now();
  if (currentRunner) {
    startPos = currentRunner->transform.Position();
    lastLandmarkPosition = startPos.x;
  }
  if (currentGameMode == GameMode::Life) {
    lives = MaxHeartCount();
    // Pending the HUD: UIHeartDisplay.Init(), then SetHearts(lives).
  }
  currentGameState = GameState::InGame;
  // Pending the screen flow: UIManager.EnterGame().
  // The first smash starts 3 x the crush-interval multiplier seconds from now.
  constexpr float kSmashLength = 3.5f;  // s, shake, close, hold and reopen
  lastSmashTime = Now() + GlobalSettings::smashInitialDelay - kSmashLength;
  // The runner brakes from its sprint and then drifts back to normal speed.
  if (currentRunnerPhysics) currentRunnerPhysics->TargetVelocity(0.5f, GlobalSettings::minVelocity);
  if (PowerupManager* powerups = PowerupManager::Instance())
    powerups->playAttached(PowerupManager::attachType::stickygears);
  StartDifficulty();
}

void GameManager::Revive() {
  didRevive = true;
  // Pending the screen flow: show UIManager.pauseButtonLogic.
}

void GameManager::EndGame() {
  removeAllTimeMods();
  currentGameState = GameState::Ending;
  if (BlockManager* terrain = BlockManager::Instance()) {
    terrain->RemoveLastPattern();
    terrain->ReconnectGroundPoints();
  }
  // Pending the screen flow: UIManager.EndGame().
  RemoveAllCollectableSkins();
  const float runTime = Now() - startGameTime;
  lastRunDist = endPos.x - startPos.x;
  lastRunTime = runTime;
  PlayerSave& record = currentPlayerSave;
  record.stat_dist_farthest = std::max(record.stat_dist_farthest, lastRunDist);
  record.stat_time_longest = std::max(record.stat_time_longest, runTime);
  PlayerSave::Increase(record.stat_time_total, runTime);
  // The post-game pattern with the medal tally, then the way back to the menu.
  if (BlockManager* terrain = BlockManager::Instance())
    terrain->SetSequence(
        std::vector<std::string>{BlockManager::pattern_postGame, BlockManager::pattern_enterMenu},
        true);
  UnsubscribePatternSpawned();
  if (PowerupManager* powerups = PowerupManager::Instance())
    powerups->stopAttached(PowerupManager::attachType::none);
}

void GameManager::EnterMenu() {
  AnalyticsManager::sendRunStats();
  AnalyticsManager::sendDeathStats();
  removeAllTimeMods();
  currentGameState = GameState::InMenu;
  // Pending the screen flow: UIManager.EnterMenu(), SpawnNextSkinUnlock().
  if (PowerupManager* powerups = PowerupManager::Instance()) powerups->SetNoPowerup();
  // The run's results reach the disk now, not only at the next pause or quit.
  Save();
}

}  // namespace quobble
