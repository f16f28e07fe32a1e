#pragma once
// The runner may brake down to speed 0 instead of 1.

#include "powerups/Powerup.h"
#include "powerups/PowerupManager.h"
#include "ui/ButtonLogic.h"
#include "ui/UIManager.h"

namespace quobble {

class Powerup_FullStop : public Powerup {
 public:
  using Powerup::Powerup;
  std::string ID() const override { return "fullstop"; }
  void Activate() override {
    Powerup::Activate();
    manager.FullStop = true;
    ShowLeftButton(manager.FullStopSprite, UIManager::CurrentTexts().holdStop);
  }
  // The left hold button's picture and hint.
  static void ShowLeftButton(const std::string& sprite, const std::string& text) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->leftButton) return;
    ui->leftButton->SetSprite(sprite);
    ui->leftButton->SetText(text);
  }
  void Deactivate() override {
    Powerup::Deactivate();
    manager.FullStop = false;
    ShowLeftButton(manager.NormalSprite, UIManager::CurrentTexts().holdLeft);
  }
};

}  // namespace quobble
