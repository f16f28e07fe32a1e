#pragma once
// The menu's powerup button: every press rolls a new powerup for the next run
// (the icons flicker through the catalogue, then show the result). It shows
// the rolled powerup's icon (both icons and a frame for a pair), "POW", and
// the powerup's name and description; an empty icon when none is rolled.
// The button glints (`shine`) when a roll lands and when the menu shows a
// rolled powerup.

#include <string>

#include "core/SingleInstance.h"

namespace quobble {

class Powerup;
class UIImage;
class UIText;
class UISpriteShine;

class Menu_PowerupButtonLogic : public SingleInstance<Menu_PowerupButtonLogic> {
 public:
  std::string EmptyPowerupIcon = "icon_powerup";
  UIImage* powerupImage = nullptr;   // the single's icon, or a pair's first
  UIImage* powerupImage2 = nullptr;  // a pair's second
  SceneObject* dualPowerupObject = nullptr;
  SceneObject* dualPowerupFrame = nullptr;
  UIText* powText = nullptr;
  UIText* powerupNameText = nullptr;
  UIText* powerupDescText = nullptr;
  UISpriteShine* shine = nullptr;  // on the button's picture; may be none

  void OnPressed();
  void SetEmpty();
  void InitText();
  // Shows the icon of the catalogue entry the roll animation is at.
  void ShowRolling(const Powerup& shown);
  // Shows `result`'s icons (a pair: both, with the pair's frame).
  void ShowResult(const Powerup& result);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPair(bool on);
};

}  // namespace quobble
