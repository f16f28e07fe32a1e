#include "terrain/BlockPattern.h"

#include <algorithm>
#include <cmath>

#include "core/GlobalSettings.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "powerups/PowerupManager.h"
#include "terrain/Block.h"
#include "terrain/BlockManager.h"

namespace quobble {

float BlockPattern::GlobalTopBlockPosition() {
  const BlockManager* terrain = BlockManager::Instance();
  return terrain ? terrain->globalTopBlockPosition : 0.0f;
}

float BlockPattern::DifficultyMultiplier(VisualDifficulty rating) {
  switch (rating) {
    case VisualDifficulty::Easy: return GlobalSettings::visualDifficultyMult_Easy;
    case VisualDifficulty::Medium: return GlobalSettings::visualDifficultyMult_Medium;
    case VisualDifficulty::Hard: return GlobalSettings::visualDifficultyMult_Hard;
    case VisualDifficulty::VeryHard: return GlobalSettings::visualDifficultyMult_VeryHard;
    default: return GlobalSettings::visualDifficultyMult_Unrated;
  }
}

std::optional<Vec3> BlockPattern::FloorAt(float distance) const {
  const std::vector<Block*>& floor = botBlockInstanceList;
  const float length = float(floor.size());
  if (floor.empty() || distance < Distance || distance > Distance + length) return std::nullopt;
  const Block* block = floor[static_cast<std::size_t>(
      std::floor(std::clamp(distance - Distance, 0.0f, length - 1.0f)))];
  float lift = 0.0f;  // world units above the block: on the slope's surface
  if (block->GetSurfaceType() == SurfaceType::halfUp) lift = 0.25f;
  if (block->GetSurfaceType() == SurfaceType::fullUp) lift = 0.5f;
  return block->GetTransform().Position() + Vec3{0.0f, lift, 0.0f};
}

Block* BlockPattern::BlockAt(Transform* row, int column) const {
  if (!row || column < 0 || std::size_t(column) >= row->ChildCount()) return nullptr;
  return row->GetChild(std::size_t(column))->Owner().GetComponent<Block>();
}

float BlockPattern::Clearance(int column) const {
  const Block* f = BlockAt(botBlocks, column);
  const Block* c = BlockAt(topBlocks, column);
  if (!f || !c || f->Outline()->points.size() < 2 || c->Outline()->points.size() < 2)
    return INFINITY;
  auto middle = [](const Block& b) {
    const std::vector<Vec2>& p = b.Outline()->points;
    return b.GetTransform().Position().y + (p[0].y + p[1].y) * 0.5f;
  };
  return std::abs(middle(*f) - middle(*c));
}

void BlockPattern::OnCreate() {
  defaultPosition = topBlocks ? topBlocks->LocalPosition() : Vec3{};
  patternWidth = botBlocks ? int(botBlocks->ChildCount()) : 0;
  for (int i = 0; i < patternWidth; ++i) {
    Block* floor = BlockAt(botBlocks, i);
    Block* ceiling = BlockAt(topBlocks, i);
    if (!floor) continue;
    const float clearance = Clearance(i);
    floor->isBotBlock = true;
    floor->SetPairDifference(clearance);
    if (ceiling) {
      ceiling->isBotBlock = false;
      ceiling->SetPairDifference(clearance);
    }
    if (ceiling && clearance <= GlobalSettings::smashDistance) {
      botKillBlockInstanceList.push_back(floor);
      topKillBlockInstanceList.push_back(ceiling);
      killBlockList.push_back(&floor->GetTransform());
    }
    botBlockInstanceList.push_back(floor);
    floor->SetMyBlockPattern(this);
  }
}

float BlockPattern::Difficulty() {
  if (difficulty >= 0.0f) return difficulty;
  for (int i = 0; i < patternWidth; ++i) {
    if (Clearance(i) > GlobalSettings::smashDistance || GlobalTopBlockPosition() != 0.0f) continue;
    Transform* t = botBlocks->GetChild(std::size_t(i));
    if (std::find(killBlockList.begin(), killBlockList.end(), t) == killBlockList.end())
      killBlockList.push_back(t);
  }
  difficulty = float(killBlockList.size()) * DifficultyMultiplier(visualDifficulty);
  return difficulty;
}

void BlockPattern::OnEnable() {
  if (topBlocks) {
    topBlocks->SetLocalPosition(defaultPosition);
    for (Transform* t : topBlocks->Children()) t->Owner().layer = GlobalSettings::layer_ceiling;
  }
  if (botBlocks)
    for (Transform* t : botBlocks->Children()) t->Owner().layer = GlobalSettings::layer_ground;
  ReconnectGroundPoints();
  adjustKillMarkers();
}

void BlockPattern::AttachCeilingPowerups(Random& random) {
  if (!topBlocks) return;
  PowerupManager* powerups = PowerupManager::Instance();
  for (Transform* t : topBlocks->Children()) {
    // The draw is made whichever powerups are active, so that the random
    // sequence does not depend on them.
    if (random.Value() <= 0.5f || !powerups) continue;
    if (powerups->CrushIntervalMultiplier > 1.0f) powerups->SpawnStickGears(&t->Owner());
    if (powerups->CrushDelay >= 1) powerups->SpawnJammedUp(&t->Owner());
  }
}

void BlockPattern::OnDisable() {
  nextPattern = nullptr;
  prevPattern = nullptr;
}

void BlockPattern::Update() {
  if (topBlocks)
    topBlocks->SetLocalPosition(defaultPosition + Vec3{0.0f, GlobalTopBlockPosition(), 0.0f});
}

Transform* BlockPattern::FirstBotBlock() const {
  return botBlocks && botBlocks->ChildCount() > 0 ? botBlocks->GetChild(0) : nullptr;
}

Transform* BlockPattern::LastBotBlock() const {
  return botBlocks && patternWidth > 0 ? botBlocks->GetChild(std::size_t(patternWidth - 1))
                                       : nullptr;
}

Block* BlockPattern::FirstBotBlockInstance() const {
  return botBlockInstanceList.empty() ? nullptr : botBlockInstanceList.front();
}

Block* BlockPattern::LastBotBlockInstance() const {
  return botBlockInstanceList.empty() ? nullptr : botBlockInstanceList.back();
}

Block* BlockPattern::NextBlock(const Block* b) const {
  const auto it = std::find(botBlockInstanceList.begin(), botBlockInstanceList.end(), b);
  if (it == botBlockInstanceList.end()) return nullptr;
  if (it + 1 != botBlockInstanceList.end()) return *(it + 1);
  return nextPattern ? nextPattern->FirstBotBlockInstance() : nullptr;
}

Block* BlockPattern::PrevBlock(const Block* b) const {
  const auto it = std::find(botBlockInstanceList.begin(), botBlockInstanceList.end(), b);
  if (it == botBlockInstanceList.end()) return nullptr;
  if (it != botBlockInstanceList.begin()) return *(it - 1);
  return prevPattern ? prevPattern->LastBotBlockInstance() : nullptr;
}

void BlockPattern::ReconnectGroundPoints() {
  for (Block* b : botBlockInstanceList) b->ConnectGroundPoints();
}

void BlockPattern::adjustKillMarkers() {
  // The crush-zone powerups (EasyUpper for the ceiling, EasyLower for the
  // floor) switch the markers on; without a powerup manager none is active.
  const PowerupManager* powerups = PowerupManager::Instance();
  for (Block* b : topKillBlockInstanceList) b->drawLine = powerups && powerups->EasyUpper;
  for (Block* b : botKillBlockInstanceList) b->drawLine = powerups && powerups->EasyLower;
}

}  // namespace quobble
