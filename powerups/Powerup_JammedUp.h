#pragma once
// After a death the next smash waits 6 s more.

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"

namespace quobble {

class Powerup_JammedUp : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "jammedup"; }
  void Activate() override {
    Powerup::Activate();
    manager.CrushDelay = 6;  // s
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.CrushDelay = 0;
  }
};

}  // namespace quobble
