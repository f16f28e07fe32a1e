/*
 * Polls the keyboard and gamepad and raises OnButtonPressed for each held direction, without
 * consulting VelocityLocked or the tutorial permissions, so those do not hold back the event.
 */
#include "core/InputManager.h"

namespace quobble {

void InputManager::ButtonPressed(buttonType bt) {
  if (bt == buttonType::decelerate)
    Decelerate();
  else
    Accelerate();
}

void InputManager::Accelerate() {
  if (OnButtonPressed.Count() > 0) OnButtonPressed.Raise(buttonType::accelerate);
}

void InputManager::Decelerate() {
  if (OnButtonPressed.Count() > 0) OnButtonPressed.Raise(buttonType::decelerate);
}

void InputManager::Update() {
  // A trigger counts as held past half its travel.
  constexpr float kTriggerHeld = 0.5f;
  const Input& input = GetScene().input;
  // The sources of one direction are joined by or, so holding several still raises one event per
  // frame from here.
  if (input.KeyHeld(Key::Left) || input.KeyHeld(Key::A) || input.padLeft ||
      input.leftTrigger > kTriggerHeld)
    Decelerate();
  if (input.KeyHeld(Key::Right) || input.KeyHeld(Key::D) || input.padRight ||
      input.rightTrigger > kTriggerHeld)
    Accelerate();
}

}  // namespace quobble
