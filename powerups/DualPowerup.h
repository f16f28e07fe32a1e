#pragma once
// Two powerups active together. The pair owns its two members (instances of
// its own, shared with no other entry); its own icons stay empty, as every
// display of a pair uses the members' icons.

#include <memory>

#include "powerups/Powerup.h"

namespace quobble {

class DualPowerup : public Powerup {
 public:
  DualPowerup(PowerupManager& owner, std::unique_ptr<Powerup> first,
              std::unique_ptr<Powerup> second);

  // "first/second" of the members' ids, names or descriptions, no spaces.
  std::string Name() const override;
  std::string Desc() const override;
  std::string ID() const override;
  // The members in order; the HUD then shows p1's icon first, p2's second.
  void Activate() override;
  void Deactivate() override;

  const Powerup& P1() const { return *p1; }
  const Powerup& P2() const { return *p2; }
  using Powerup::SetGameSprite;
  using Powerup::SetMenuSprite;
  void SetMenuSprite(const std::string& icon1, const std::string& icon2);
  void SetGameSprite(const std::string& icon1, const std::string& icon2);

 private:
  std::unique_ptr<Powerup> p1;
  std::unique_ptr<Powerup> p2;
};

}  // namespace quobble
