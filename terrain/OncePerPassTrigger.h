#pragma once
// A runner trigger that fires on the runner's first entry in each pass of its
// pattern: the flag is cleared whenever the pattern is enabled again.

#include "terrain/RunnerTrigger.h"

namespace quobble {

class OncePerPassTrigger : public RunnerTrigger {
 public:
  bool DidStart() const { return didStart; }
  void OnEnable() override { didStart = false; }

 protected:
  virtual void Fire() = 0;
  void OnRunnerEnter() final {
    if (didStart) return;
    didStart = true;
    Fire();
  }

 private:
  bool didStart = false;  // fired already in this pass
};

}  // namespace quobble
