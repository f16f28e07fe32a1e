// What the terrain manager reads of the game director and the player record.
// Without a director the terrain streams for a fresh record at difficulty 0.

#include "core/GameManager.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern_Start.h"

namespace quobble {

bool BlockManager::FirstEverRun() const {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->currentPlayerSave.stat_dist_farthest <= 0.0f && gm->CurrentStage() == 0;
}

float BlockManager::DirectorDifficulty() const {
  const GameManager* gm = GameManager::Instance();
  return gm ? gm->CurrentDifficulty() : 0.0f;
}

float BlockManager::StartDistance() const {
  const GameManager* gm = GameManager::Instance();
  const float total = gm ? gm->currentPlayerSave.stat_dist_totalIngame : 0.0f;
  const bool played = gm && gm->currentPlayerSave.playedTutorial;
  return total - float(BlockPattern_Start::StartBlock(played));
}

// The runner's current block comes with the runner's motion; until it exists
// there is no block to start from.
Block* BlockManager::FindBlockClosestToRunner(Vec3 /*pos*/) const { return nullptr; }

}  // namespace quobble
