#pragma once
// Two hearts more than the normal three.

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"

namespace quobble {

class Powerup_DoubleTrouble : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "doubletrouble"; }
  void Activate() override {
    Powerup::Activate();
    manager.BonusHearts = 2;
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.BonusHearts = 0;
  }
};

}  // namespace quobble
