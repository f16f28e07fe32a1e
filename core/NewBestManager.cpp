#include "core/NewBestManager.h"

#include <optional>

#include "camera_fx/SoundManager.h"
#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "persistence/PlayerSave.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UIManager.h"

namespace quobble {

void NewBestManager::OnEnable() {
  BlockManager::OnPatternSpawned.Subscribe(this, &NewBestManager::OnPatternSpawned);
}

void NewBestManager::OnDisable() {
  BlockManager::OnPatternSpawned.Unsubscribe(static_cast<const void*>(this));
}

void NewBestManager::BeginRun(const PlayerSave& record, bool tutorial) {
  EndRun();
  best = record.stat_dist_farthest;
  // The start line lies at the lifetime distance the record has now (the
  // terrain counts its columns from there).
  startLifetime = record.stat_dist_totalIngame;
  armed = !tutorial && best >= kMinimumBest;
  beaten = false;
}

void NewBestManager::EndRun() {
  if (ObjectPool* pool = ObjectPool::Instance(); pool && flag && flag->ActiveInHierarchy())
    pool->AddObjectToPool(flag);
  flag = nullptr;
  armed = false;
}

// Each pattern laid during the run is asked whether the record falls in it.
void NewBestManager::OnPatternSpawned(BlockPattern* pattern, float distance, float length) {
  const float at = startLifetime + best;  // lifetime distance of the record
  if (!armed || flag || !pattern || at < distance || at > distance + length) return;
  const std::optional<Vec3> floor = pattern->FloorAt(at);
  ObjectPool* pool = ObjectPool::Instance();
  if (!floor || !pool || !FlagTemplate) return;
  flag = pool->Spawn(FlagTemplate, *floor + flagOffset, 0.0f, Level::Root());
}

void NewBestManager::Update() {
  const GameManager* director = GameManager::Instance();
  if (!armed || beaten || !director || director->CurrentGameState() != GameState::InGame ||
      !director->MainRunner() || director->CurRunDist() <= best)
    return;
  beaten = true;
  Celebrate();
}

void NewBestManager::Celebrate() {
  const GameManager* director = GameManager::Instance();
  if (UIManager* ui = UIManager::Instance(); ui && director)
    ui->SpawnFollowerText(director->MainRunner(), UIManager::CurrentTexts().newBest, textOffset,
                          textFadeIn, textHold, textFadeOut);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayNewBest();
  if (UIDistanceDisplay* bar = UIDistanceDisplay::Instance()) bar->BurstBest();
}

}  // namespace quobble
