#include "core/GameManager.h"

#include <utility>

#include "core/GlobalSettings.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "powerups/PowerupManager.h"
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
  const PowerupManager* powerups = PowerupManager::Instance();
  return GlobalSettings::maxHeart_normal + (powerups ? powerups->BonusHearts : 0);
}

float GameManager::MinVelocity() const {
  const PowerupManager* powerups = PowerupManager::Instance();
  return powerups && powerups->FullStop ? 0.0f : GlobalSettings::minVelocity;
}

float GameManager::Now() const { return GetTime().time; }

bool GameManager::Save() {
  if (!saveLoad) return false;
  const bool written = saveLoad->Save(currentPlayerSave);
  if (!written && !saveFailed)
    Log::Error("The player record could not be saved in the data folder " +
               saveLoad->FilePath().parent_path().string() +
               "; the progress is kept and saved at the next chance");
  saveFailed = !written;
  return written;
}

bool GameManager::ImportRecord(const std::string& text, std::string& error) {
  if (currentGameState != GameState::InMenu || !saveLoad) {
    error = "a run is under way";
    return false;
  }
  std::vector<std::string> freshFields;
  std::optional<PlayerSave> record = SaveLoad::ReadImported(text, error, &freshFields);
  if (!record) return false;
  const std::optional<std::filesystem::path> aside = saveLoad->KeepAside(currentPlayerSave);
  if (!aside) {
    error = "the current record could not be kept aside";
    return false;
  }
  for (const std::string& key : freshFields)
    Log::Warning("The imported record holds a value of the wrong type for \"" + key +
                 "\"; that field starts fresh, the others are kept");
  PlayerSave previous = std::exchange(currentPlayerSave, std::move(*record));
  if (!Save()) {
    currentPlayerSave = std::move(previous);
    error = "it could not be stored";
    return false;
  }
  Log::Info("Imported a player record; the one it replaces is kept as " + aside->string());
  return true;
}

void GameManager::OnDisable() { UnsubscribePatternSpawned(); }

void GameManager::OnPause() { Save(); }

void GameManager::OnResume() { Save(); }

void GameManager::OnQuit() { Save(); }

}  // namespace quobble
