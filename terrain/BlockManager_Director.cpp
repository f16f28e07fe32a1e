// What the terrain manager reads of the game director and the player record.

#include "terrain/BlockManager.h"

namespace quobble {

bool BlockManager::FirstEverRun() const { return false; }

float BlockManager::DirectorDifficulty() const { return 0.0f; }

Block* BlockManager::FindBlockClosestToRunner(Vec3 /*pos*/) const { return nullptr; }

}  // namespace quobble
