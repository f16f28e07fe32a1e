#pragma once
// One heart more than the normal three.

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"

namespace quobble {

class Powerup_UnoMas : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "unomas"; }
  void Activate() override {
    Powerup::Activate();
    manager.BonusHearts = 1;
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.BonusHearts = 0;
  }
};

}  // namespace quobble
