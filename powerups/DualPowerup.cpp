/*
 * Forwards each operation to the two members in order, so a pair has no effect of its own beyond
 * showing both icons. The members keep their own icons and switch the manager's flags themselves.
 */
#include "powerups/DualPowerup.h"

#include <cassert>

#include "ui/UIManager.h"

namespace quobble {

DualPowerup::DualPowerup(PowerupManager& owner, std::unique_ptr<Powerup> first,
                         std::unique_ptr<Powerup> second)
    : Powerup(owner), p1(std::move(first)), p2(std::move(second)) {
  assert(p1 && p2 && "a pair needs both members");
}

// Joins the members' finished texts, so no text key is needed for the pair's combined ID.
std::string DualPowerup::Name() const { return p1->Name() + "/" + p2->Name(); }

std::string DualPowerup::Desc() const { return p1->Desc() + "/" + p2->Desc(); }

std::string DualPowerup::ID() const { return p1->ID() + "/" + p2->ID(); }

void DualPowerup::Activate() {
  p1->Activate();
  // Runs second, so its value would stay if both members wrote the same flag.
  p2->Activate();
  // Both icons, whatever the members' own Activate() showed.
  if (UIManager* ui = UIManager::Instance()) ui->ShowPowerupIcons(p1->GameIcon(), p2->GameIcon());
}

void DualPowerup::Deactivate() {
  Powerup::Deactivate();
  p1->Deactivate();
  p2->Deactivate();
}

void DualPowerup::SetMenuSprite(const std::string& icon1, const std::string& icon2) {
  p1->SetMenuSprite(icon1);
  p2->SetMenuSprite(icon2);
}

void DualPowerup::SetGameSprite(const std::string& icon1, const std::string& icon2) {
  p1->SetGameSprite(icon1);
  p2->SetGameSprite(icon2);
}

}  // namespace quobble
