#pragma once
// One entry of the powerup catalogue: a rule change for the next run. A
// powerup is a plain object owned by the powerup manager; Activate() switches
// its effect flag on the manager and Deactivate() restores the default. The
// base class answers the id "fullstop"; every concrete class overrides it.

#include <string>

namespace quobble {

class PowerupManager;

class Powerup {
 public:
  explicit Powerup(PowerupManager& owner) : manager(owner) {}
  virtual ~Powerup() = default;
  Powerup(const Powerup&) = delete;
  Powerup& operator=(const Powerup&) = delete;

  // Localized texts, looked up each time they are read so that they follow a
  // language change: keys "powerup_" + ID + "_n" and "_d".
  virtual std::string Name() const;
  virtual std::string Desc() const;
  virtual std::string ID() const { return "fullstop"; }
  virtual void Activate();
  virtual void Deactivate() {}

  // Sprite names in the sprite atlas; empty = no icon.
  const std::string& MenuIcon() const { return menuSpr; }
  const std::string& GameIcon() const { return gameSpr; }
  void SetMenuSprite(const std::string& icon) { menuSpr = icon; }
  void SetGameSprite(const std::string& icon) { gameSpr = icon; }

 protected:
  PowerupManager& manager;  // the owner whose effect flags this entry switches

 private:
  std::string menuSpr;  // icon of the menu's powerup button
  std::string gameSpr;  // icon of the in-game HUD while active
};

}  // namespace quobble
