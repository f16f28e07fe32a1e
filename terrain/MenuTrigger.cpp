/*
 * Enters the menu, or does nothing while no game manager exists.
 */
#include "terrain/MenuTrigger.h"

#include "core/GameManager.h"

namespace quobble {

void MenuTrigger::Fire() {
  if (GameManager* gm = GameManager::Instance()) gm->EnterMenu();
}

}  // namespace quobble
