#include "core/GameManager.h"

#include "core/GlobalSettings.h"
#include "platform/Time.h"
#include "terrain/BlockManager.h"

namespace quobble {

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::InMenu: return "InMenu";
    case GameState::Starting: return "Starting";
    case GameState::InGame: return "InGame";
    case GameState::Ending: return "Ending";
    case GameState::Tutorial: return "Tutorial";
  }
  return "Unknown";
}

GameManager::~GameManager() = default;

void GameManager::OnCreate() {
  currentGameState = GameState::InMenu;
  GetTime().targetFrameRate = 60;
  saveLoad = std::make_unique<SaveLoad>(GetScene().files);
  std::optional<PlayerSave> loaded = saveLoad->Load();
  currentPlayerSave = loaded ? std::move(*loaded) : PlayerSave();
  if (BlockManager* terrain = BlockManager::Instance())
    terrain->currentPatternType = patternType::menu;
  StartSmashLoop();
  initialized = true;
}

// The smash cycle defines the loop; the director starts it here, once.
void GameManager::StartSmashLoop() {}

void GameManager::Update() {
  if (!currentRunner && canSpawnRunner) SpawnRunner();
  if (currentRunner && currentGameState == GameState::InGame) {
    MeasureRun();
    CheckStageRaise();
    CheckLandmark();
  }
}

void GameManager::MeasureRun() { curRunDist = currentRunner->transform.Position().x - startPos.x; }

void GameManager::CheckLandmark() {
  // The landmark for metre 100, 200, ... is asked for 25 m before it.
  constexpr float kLookAhead = 25.0f;  // m
  if (lastLandmarkPosition + GlobalSettings::landmarkDistance <
      currentRunner->transform.Position().x + kLookAhead) {
    lastLandmarkPosition += GlobalSettings::landmarkDistance;
    if (BlockManager* terrain = BlockManager::Instance()) terrain->SpawnLandmark();
  }
}

int GameManager::MaxHeartCount() const {
  // Pending the powerup manager: + PowerupManager.BonusHearts.
  return GlobalSettings::maxHeart_normal;
}

float GameManager::MinVelocity() const {
  // Pending the powerup manager: 0 while PowerupManager.FullStop is set.
  return GlobalSettings::minVelocity;
}

float GameManager::Now() const { return GetTime().time; }

bool GameManager::Save() const { return saveLoad && saveLoad->Save(currentPlayerSave); }

void GameManager::OnDisable() { UnsubscribePatternSpawned(); }

void GameManager::OnPause() { Save(); }

void GameManager::OnResume() { Save(); }

void GameManager::OnQuit() { Save(); }

}  // namespace quobble
