#pragma once
// The start line of the start and tutorial patterns: the runner's first entry
// in a pass begins the run (GameManager::EnterGame).

#include "terrain/OncePerPassTrigger.h"

namespace quobble {

class StartTrigger : public OncePerPassTrigger {
 protected:
  void Fire() override;
};

}  // namespace quobble
