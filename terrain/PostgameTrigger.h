#pragma once
// Entrance or exit line of the post-game pattern; the exit pays out
// (BlockPattern_Postgame::ExitPostgame), once per pass.

#include "terrain/RunnerTrigger.h"

namespace quobble {

class BlockPattern_Postgame;

class PostgameTrigger : public RunnerTrigger {
 public:
  BlockPattern_Postgame* myPostgameBlockPattern = nullptr;
  bool entrance = true;  // false: the exit line

  bool DidTrigger() const { return didTrigger; }
  void OnEnable() override { didTrigger = false; }

 protected:
  void OnRunnerEnter() override;

 private:
  bool didTrigger = false;  // fired already in this pass
};

}  // namespace quobble
