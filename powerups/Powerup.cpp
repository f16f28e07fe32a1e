#include "powerups/Powerup.h"

#include "powerups/PowerupTexts.h"

namespace quobble {

std::string Powerup::Name() const { return PowerupTexts::Lookup("powerup_" + ID() + "_n"); }

std::string Powerup::Desc() const { return PowerupTexts::Lookup("powerup_" + ID() + "_d"); }

void Powerup::Activate() {
  // Pending the screen flow: UIManager.powerupImage shows GameIcon().
}

}  // namespace quobble
