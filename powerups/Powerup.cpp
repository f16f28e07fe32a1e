/*
 * Text keys are built from the virtual ID(), so a subclass that overrides only ID() still gets its
 * own texts.
 */
#include "powerups/Powerup.h"

#include "powerups/PowerupTexts.h"
#include "ui/UIManager.h"

namespace quobble {

std::string Powerup::Name() const { return PowerupTexts::Lookup("powerup_" + ID() + "_n"); }

std::string Powerup::Desc() const { return PowerupTexts::Lookup("powerup_" + ID() + "_d"); }

void Powerup::Activate() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPowerupIcons(GameIcon());
}

}  // namespace quobble
