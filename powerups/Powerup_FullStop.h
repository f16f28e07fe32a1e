#pragma once
// The runner may brake down to speed 0 instead of 1.

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"

namespace quobble {

class Powerup_FullStop : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "fullstop"; }
  void Activate() override {
    Powerup::Activate();
    manager.FullStop = true;
    // Pending the HUD: UIManager.leftButton shows manager.FullStopSprite and the text holdStop.
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.FullStop = false;
    // Pending the HUD: UIManager.leftButton shows manager.NormalSprite and the text holdLeft.
  }
};

}  // namespace quobble
