#pragma once
// A stretch of terrain: a row of floor blocks (botBlocks) and a row of ceiling
// blocks (topBlocks) of equal length, paired column by column, plus the
// triggers and decorations placed in it. It finds its kill columns (clearance
// at most 2.0, the smash distance), rates its difficulty, walks to the
// neighbouring floor blocks across pattern seams, and holds its ceiling row at
// its rest position plus the terrain manager's ceiling offset.

#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "terrain/VisualDifficulty.h"

namespace quobble {

class Block;
class Random;
class Transform;

class BlockPattern : public Component {
 public:
  // The terrain manager's ceiling offset (world units, negative is down); 0
  // when the scene has no terrain manager.
  static float GlobalTopBlockPosition();

  bool customPattern = false;  // also eligible for a first-ever run
  Transform* topBlocks = nullptr;
  Transform* botBlocks = nullptr;
  VisualDifficulty visualDifficulty = VisualDifficulty::Unrated;
  float Distance = 0.0f;  // run distance at the first column, m

  // Multiplier of a rating; Unrated and unknown values give 100.
  static float DifficultyMultiplier(VisualDifficulty rating);
  // |middle of the floor surface − middle of the ceiling underside| of column i.
  float Clearance(int column) const;

  float Difficulty();
  void InitDifficulty() { difficulty = Difficulty(); }
  const std::vector<Transform*>& KillBlockList() const { return killBlockList; }
  int PatternWidth() const { return patternWidth; }
  BlockPattern* NextPattern() const { return nextPattern; }
  void SetNextPattern(BlockPattern* p) { nextPattern = p; }
  BlockPattern* PrevPattern() const { return prevPattern; }
  void SetPrevPattern(BlockPattern* p) { prevPattern = p; }
  Transform* FirstBotBlock() const;
  Transform* LastBotBlock() const;
  Block* FirstBotBlockInstance() const;
  Block* LastBotBlockInstance() const;
  const std::vector<Block*>& BotBlocks() const { return botBlockInstanceList; }
  // The world position of the floor block of the column at `distance` (m, on
  // the scale of Distance), raised by half or all of a block's rise on a
  // slope so that it meets the walking surface; none outside the pattern.
  std::optional<Vec3> FloorAt(float distance) const;
  Block* NextBlock(const Block* b) const;
  Block* PrevBlock(const Block* b) const;
  void ReconnectGroundPoints();
  void adjustKillMarkers();
  // One draw per ceiling block; above 0.5 the block carries the effects of
  // the crush powerups that are active. The terrain calls it when the pattern
  // joins the track, not on enable, so that parking idle instances at
  // start-up draws nothing and the stream is the same whether the pattern was
  // pooled or made fresh.
  void AttachCeilingPowerups(Random& random);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  Vec3 defaultPosition;  // rest local position of the ceiling row

 private:
  Block* BlockAt(Transform* row, int column) const;

  std::vector<Block*> botBlockInstanceList;
  std::vector<Block*> botKillBlockInstanceList;
  std::vector<Block*> topKillBlockInstanceList;
  int patternWidth = 0;
  std::vector<Transform*> killBlockList;
  float difficulty = -1.0f;  // not yet computed
  BlockPattern* nextPattern = nullptr;
  BlockPattern* prevPattern = nullptr;
};

}  // namespace quobble
