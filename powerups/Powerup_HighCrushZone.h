#pragma once
// Marks the ceiling's crush zones of the patterns laid from now on.

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"

namespace quobble {

class Powerup_HighCrushZone : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "highcrushzone"; }
  void Activate() override {
    Powerup::Activate();
    manager.EasyUpper = true;
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.EasyUpper = false;
  }
};

}  // namespace quobble
