#pragma once
// Held pointers (mouse or touches) as the game's two inputs, until the screen
// flow's start prompt and the HUD's hold buttons take them over:
// - in the menu, a new press anywhere (or Space or Enter) starts a run;
// - otherwise a pointer held on the left half of the screen decelerates and
//   one on the right half accelerates, through InputManager: at most one
//   event per side per frame, however many fingers are down.

#include "core/SingleInstance.h"

namespace quobble {

class PointerInputLogic : public SingleInstance<PointerInputLogic> {
 public:
  void Update() override;

 private:
  bool wasPressed = false;  // a pointer or start key was down last frame
};

}  // namespace quobble
