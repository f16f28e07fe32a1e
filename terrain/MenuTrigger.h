#pragma once
// The line in the enter-menu pattern: the runner's first entry in a pass
// returns the game to the menu (GameManager::EnterMenu).

#include "terrain/OncePerPassTrigger.h"

namespace quobble {

class MenuTrigger : public OncePerPassTrigger {
 protected:
  void Fire() override;
};

}  // namespace quobble
