#pragma once
// Doubles the regular part of the gap between smashes (6.5 s become 9.5 s).

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"

namespace quobble {

class Powerup_StickyGears : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "stickygears"; }
  void Activate() override {
    Powerup::Activate();
    manager.CrushIntervalMultiplier = 2.0f;
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.CrushIntervalMultiplier = 1.0f;
  }
};

}  // namespace quobble
