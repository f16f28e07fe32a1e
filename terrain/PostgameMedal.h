#pragma once
// What the post-game pattern needs of the medals it lays out: to tell each one
// whose tally it counts into. The medal itself belongs with the runner's
// collectables, which build on the terrain, so the terrain names only this.

namespace quobble {

class BlockPattern_Postgame;

class PostgameMedal {
 public:
  virtual ~PostgameMedal() = default;
  virtual void SetBlockPattern(BlockPattern_Postgame* pattern) = 0;
  virtual BlockPattern_Postgame* MyBlockPattern() const = 0;
};

}  // namespace quobble
