#pragma once
// Every medal collected counts twice.

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"

namespace quobble {

class Powerup_Duplicate : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "duplicate"; }
  void Activate() override {
    Powerup::Activate();
    manager.RewardMultiplier = 2.0f;
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.RewardMultiplier = 1.0f;
  }
};

}  // namespace quobble
