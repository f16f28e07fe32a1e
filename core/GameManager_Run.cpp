// The run transitions. Each checks the state it leaves: a request in any
// other state is logged and changes nothing (a trigger or routine that fires
// late, such as a landmark smash after the run has ended, cannot end a run
// twice).
//
//   InMenu -StartGame-> Starting -EnterGame-> InGame -EndGame-> Ending
//   Starting/Tutorial -SetTutorialVelocity-> Tutorial -ExitTutorial-> Starting
//   Ending -EnterMenu-> InMenu
//   Revive is asked for in InGame only.

#include <algorithm>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "core/NewBestManager.h"
#include "core/TimeManager.h"
#include "platform/Log.h"
#include "powerups/PowerupManager.h"
#include "runner/RunnerPhysicsLogic.h"
#include "skins/SpriteManager.h"
#include "terrain/BlockManager.h"
#include "ui/UIHeartDisplay.h"
#include "ui/UIManager.h"

namespace quobble {

bool GameManager::MayLeave(const char* transition, std::initializer_list<GameState> from) const {
  for (GameState state : from)
    if (state == currentGameState) return true;
  Log::Warning(std::string("GameManager.") + transition + " ignored in state " +
               GameStateName(currentGameState));
  return false;
}

// Room for what a run collects, taken as it starts, so that deaths, pick-ups
// and speed stages during play do not allocate. Runs that go beyond these
// sizes grow the lists once and keep the room.
void GameManager::PrepareRunStorage() {
  constexpr std::size_t kDeathsPerRun = 16;
  constexpr std::size_t kCrushColumns = 128;
  constexpr std::size_t kSkinPickUps = 8;
  constexpr std::size_t kSpeedStages = 16;  // 8 km at one stage per 500 m
  deathTimeList.reserve(kDeathsPerRun);
  deathDistList.reserve(kDeathsPerRun);
  currentPlayerSave.deathList.reserve(PlayerSave::kDeathListLength);
  killPointList.reserve(kCrushColumns);
  collectableSkinList.reserve(kSkinPickUps);
  const std::size_t modifiers = std::max(kSpeedStages, timeModList.size() + spareTimeMods.size());
  timeModList.reserve(modifiers);
  spareTimeMods.reserve(modifiers);
  while (timeModList.size() + spareTimeMods.size() < modifiers)
    spareTimeMods.push_back(std::make_unique<TimeModifier>(modifierType::multiplicative,
                                                           GlobalSettings::timescale_increment));
  if (TimeManager* time = TimeManager::Instance()) time->Reserve(modifiers);
}

void GameManager::StartGame() {
  if (!MayLeave("StartGame", {GameState::InMenu})) return;
  SubscribePatternSpawned();
  PlayerSave::Increase(currentPlayerSave.runs);
  deathTimeList.clear();
  deathDistList.clear();
  PrepareRunStorage();
  const PowerupManager* powerups = PowerupManager::Instance();
  const Powerup* powerup = powerups ? powerups->CurrentPowerup() : nullptr;
  lastRunPowerup = powerup ? powerup->ID() : "None";
  didReviveThisRun = false;
  currentGameState = GameState::Starting;
  // The record's flag is placed as the patterns are laid, from the first one on.
  if (NewBestManager* newBest = NewBestManager::Instance())
    newBest->BeginRun(currentPlayerSave, !currentPlayerSave.playedTutorial);
  if (BlockManager* terrain = BlockManager::Instance()) {
    if (currentPlayerSave.playedTutorial)
      terrain->SpawnStartPattern();
    else
      terrain->SpawnTutorialPattern();
    terrain->currentPatternType = patternType::random;
  }
  if (UIManager* ui = UIManager::Instance()) ui->StartGame();
  // Every run shows the landmark pictures from the first one again.
  if (SpriteManager* sprites = SpriteManager::Instance()) sprites->ResetLandmarkIndex();
  // The runner sprints to the top speed within half a second.
  if (currentRunnerPhysics) currentRunnerPhysics->TargetVelocity(0.5f, GlobalSettings::maxVelocity);
}

void GameManager::SetTutorialVelocity(float duration, float velocity) {
  if (!MayLeave("SetTutorialVelocity", {GameState::Starting, GameState::Tutorial})) return;
  currentGameState = GameState::Tutorial;
  if (currentRunnerPhysics) currentRunnerPhysics->TargetVelocity(duration, velocity);
}

void GameManager::ExitTutorial() {
  if (!MayLeave("ExitTutorial", {GameState::Tutorial})) return;
  currentGameState = GameState::Starting;
}

void GameManager::EnterGame() {
  if (!MayLeave("EnterGame", {GameState::Starting})) return;
  removeAllTimeMods();
  timescaleIncrementDist = GlobalSettings::timescale_incrementDist;
  startGameTime = Now();
  if (currentRunner) {
    startPos = currentRunner->transform.Position();
    lastLandmarkPosition = startPos.x;
  }
  if (currentGameMode == GameMode::Life) {
    lives = MaxHeartCount();
    if (UIHeartDisplay* hearts = UIHeartDisplay::Instance()) {
      hearts->Init();
      hearts->SetHearts(lives);
    }
  }
  currentGameState = GameState::InGame;
  if (UIManager* ui = UIManager::Instance()) ui->EnterGame();
  // The first smash starts 3 x the crush-interval multiplier seconds from now.
  lastSmashTime = Now() + GlobalSettings::smashInitialDelay - GlobalSettings::kSmashLength;
  // The runner brakes from its sprint and then drifts back to normal speed.
  if (currentRunnerPhysics) currentRunnerPhysics->TargetVelocity(0.5f, GlobalSettings::minVelocity);
  if (PowerupManager* powerups = PowerupManager::Instance())
    powerups->playAttached(PowerupManager::attachType::stickygears);
  StartDifficulty();
}

void GameManager::Revive() {
  if (!MayLeave("Revive", {GameState::InGame})) return;
  didRevive = true;
  if (UIManager* ui = UIManager::Instance(); ui && ui->pauseButton)
    ui->pauseButton->SetActive(true);
}

void GameManager::EndGame() {
  if (!MayLeave("EndGame", {GameState::InGame})) return;
  removeAllTimeMods();
  currentGameState = GameState::Ending;
  if (BlockManager* terrain = BlockManager::Instance()) {
    terrain->RemoveLastPattern();
    terrain->ReconnectGroundPoints();
  }
  if (UIManager* ui = UIManager::Instance()) ui->EndGame();
  RemoveAllCollectableSkins();
  if (NewBestManager* newBest = NewBestManager::Instance()) newBest->EndRun();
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
  if (!MayLeave("EnterMenu", {GameState::Ending})) return;
  AnalyticsManager::sendRunStats();
  AnalyticsManager::sendDeathStats();
  removeAllTimeMods();
  currentGameState = GameState::InMenu;
  if (UIManager* ui = UIManager::Instance()) ui->EnterMenu();
  if (UIManager* ui = UIManager::Instance()) ui->SpawnNextSkinUnlock();
  if (PowerupManager* powerups = PowerupManager::Instance()) powerups->SetNoPowerup();
  // The run's results reach the disk now, not only at the next pause or quit.
  Save();
}

}  // namespace quobble
