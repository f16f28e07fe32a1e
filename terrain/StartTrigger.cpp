/*
 * Enters the game when fired; does nothing without a GameManager instance.
 */
#include "terrain/StartTrigger.h"

#include "core/GameManager.h"

namespace quobble {

void StartTrigger::Fire() {
  if (GameManager* gm = GameManager::Instance()) gm->EnterGame();
}

}  // namespace quobble
