/*
 * Reads the held pointers and start keys each frame and turns them into a run start or into
 * steering, depending on the director's state. In the menu a fresh press counts; otherwise holding
 * does, sending its event again each frame.
 */
#include "app/PointerInputLogic.h"

#include "core/GameManager.h"
#include "core/InputManager.h"

namespace quobble {

void PointerInputLogic::Update() {
  const Input& input = GetScene().input;
  const bool pressed =
      !input.Pointers().empty() || input.KeyHeld(Key::Space) || input.KeyHeld(Key::Enter);
  const bool newPress = pressed && !wasPressed;
  // Stored before the returns below, so a finger still down when the menu appears is not taken for
  // a new press.
  wasPressed = pressed;
  GameManager* director = GameManager::Instance();
  if (director && director->CurrentGameState() == GameState::InMenu) {
    if (newPress) director->StartGame();
    return;
  }
  InputManager* inputManager = InputManager::Instance();
  if (!inputManager) return;
  bool left = false;
  bool right = false;
  for (const Pointer& p : input.Pointers()) {
    const bool onLeft = p.position.x < float(GetScene().screen.width) * 0.5f;
    left = left || onLeft;
    right = right || !onLeft;
  }
  if (left) inputManager->ButtonPressed(buttonType::decelerate);
  if (right) inputManager->ButtonPressed(buttonType::accelerate);
}

}  // namespace quobble
