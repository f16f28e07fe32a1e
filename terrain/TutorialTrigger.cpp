#include "terrain/TutorialTrigger.h"

#include "platform/Time.h"

namespace quobble {

void TutorialTrigger::OnEnable() {
  wasPressed = false;
  canPress = false;
}

void TutorialTrigger::OnDisable() {}

void TutorialTrigger::OnButtonPressed(int bt) {
  if (bt == buttonType && canPress) wasPressed = true;
}

void TutorialTrigger::OnRunnerEnter() {
  if (isLastTrigger) return;
  if (isButtonTrigger) StartRoutine(slowTimeRoutine());
}

// Real time: the prompt opens at the same pace whatever the game's time scale.
Routine TutorialTrigger::slowTimeRoutine() {
  canPress = true;
  float timer = 0.0f;
  while (timer < showTime && !wasPressed) {
    timer += GetTime().unscaledDeltaTime;
    co_await NextFrame{};
  }
}

}  // namespace quobble
