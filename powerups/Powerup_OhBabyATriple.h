#pragma once
// Three hearts more than the normal three.

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"

namespace quobble {

class Powerup_OhBabyATriple : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "ohbabyatriple"; }
  void Activate() override {
    Powerup::Activate();
    manager.BonusHearts = 3;
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.BonusHearts = 0;
  }
};

}  // namespace quobble
