#pragma once
// Marks the floor's crush zones of the patterns laid from now on.

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"

namespace quobble {

class Powerup_LowCrushZone : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "lowcrushzone"; }
  void Activate() override {
    Powerup::Activate();
    manager.EasyLower = true;
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.EasyLower = false;
  }
};

}  // namespace quobble
