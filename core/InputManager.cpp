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
  const Input& input = GetScene().input;
  if (input.KeyHeld(Key::Left) || input.KeyHeld(Key::A)) Decelerate();
  if (input.KeyHeld(Key::Right) || input.KeyHeld(Key::D)) Accelerate();
}

}  // namespace quobble
