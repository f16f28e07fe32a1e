#pragma once
// The post-game stretch after a run. This holds its layout: the anchors of the
// two statistic labels; its entrance and exit lines are PostgameTriggers that
// point at it. The medal tally that runs on it is a separate step.

#include "terrain/BlockPattern.h"

namespace quobble {

class BlockPattern_Postgame : public BlockPattern {
 public:
  Transform* stat1Pos = nullptr;  // distance label anchor
  Transform* stat2Pos = nullptr;  // time label anchor

  // Called by the exit line; pays out the run's medals once the tally exists.
  // Pending: the tally, which plays SoundManager::PlayMedal(index) per medal.
  void ExitPostgame() { ++exitCount; }
  int ExitCount() const { return exitCount; }

 private:
  int exitCount = 0;  // exits crossed since creation
};

}  // namespace quobble
