#pragma once
// Turns the two held inputs, accelerate and decelerate, into OnButtonPressed:
// one event per frame per held input. The on-screen half-screen buttons call
// ButtonPressed from their own Update; the arrow keys (also A/D) and the
// gamepad's d-pad and triggers are polled here. Also carries the tutorial's
// input permissions and the velocity lock.

#include "core/SingleInstance.h"
#include "platform/Event.h"

namespace quobble {

enum class buttonType { accelerate = 0, decelerate = 1 };

class InputManager : public SingleInstance<InputManager> {
 public:
  // Raised once per frame per held input; subscribers are called in
  // subscription order.
  static inline Event<buttonType> OnButtonPressed;

  // During the tutorial, whether each direction reaches the runner and lights
  // its button; set by the tutorial triggers.
  bool tutorialCanAccelerate = false;
  bool tutorialCanDecelerate = false;
  // The smash cycle has locked the runner's velocity; the buttons stay dark.
  bool VelocityLocked = false;

  void ButtonPressed(buttonType bt);
  void Accelerate();
  void Decelerate();

  // Decelerate first, then accelerate, when both are held.
  void Update() override;
};

}  // namespace quobble
