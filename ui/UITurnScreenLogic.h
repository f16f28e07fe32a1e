#pragma once
// The screen that asks for a landscape view. While the screen (the window or
// the page) is taller than wide it covers everything: a turning phone and a
// line asking to turn the phone (on a touch device) or to make the window
// wider (on a desktop), and it takes every press. While a run is under way
// (any state but the menu) the game's time stands still through a modifier
// of its own, so the run waits exactly where it was (the pause button's own
// pause is left as the player set it); the menu simply goes on behind it.
// Back in landscape the cover hides and the time runs on.

#include "core/SingleInstance.h"
#include "core/TimeModifier.h"

namespace quobble {

class SceneObject;
class UIText;

class UITurnScreenLogic : public SingleInstance<UITurnScreenLogic> {
 public:
  // False in headless runs, where no one can turn a screen: the game plays
  // on at every shape there (the bots and the tests that play tall screens),
  // unless they replay a session's input script, whose sizes it followed.
  bool shownToPlayer = true;
  SceneObject* cover = nullptr;  // inactive while the screen is wide
  UIText* text = nullptr;
  // The phone's line rather than the window's: set for a page on a touch
  // screen, and from the first finger on the screen.
  bool touchDevice = false;

  bool Showing() const { return showing; }
  void InitText();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Show(bool show);
  void Hold(bool hold);

  bool showing = false;
  bool holding = false;
  TimeModifier holdTime{modifierType::fixedvalue, 0.0f};  // the game's time stands still
};

}  // namespace quobble
