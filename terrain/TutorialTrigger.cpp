/*
 * Runs a tutorial step when the runner enters: the last step, a button prompt or a speed change.
 * For a prompt, a routine unlocks the controls and brightens the button frame by frame, while
 * OnButtonPressed, subscribed between OnEnable and OnDisable, sets the flag that ends it early.
 */
#include "terrain/TutorialTrigger.h"

#include "core/GameManager.h"
#include "platform/Time.h"
#include "ui/ButtonLogic.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

constexpr float kLastStepDuration = 1.0f;   // s, the runner speeds up to maxVelocity
constexpr float kLastStepVelocity = 7.0f;   // units / s
constexpr float kSpeedStepDuration = 0.5f;  // s
constexpr float kSpeedStepVelocity = 4.0f;  // units / s, normal velocity

}  // namespace

void TutorialTrigger::OnEnable() {
  InputManager::OnButtonPressed.Subscribe(this, &TutorialTrigger::OnButtonPressed);
  wasPressed = false;
  canPress = false;
}

void TutorialTrigger::OnDisable() { InputManager::OnButtonPressed.Unsubscribe(this); }

void TutorialTrigger::OnButtonPressed(quobble::buttonType bt) {
  // A press made before the runner has reached the prompt is ignored.
  if (bt == buttonType && canPress) wasPressed = true;
}

void TutorialTrigger::OnRunnerEnter() {
  GameManager* gm = GameManager::Instance();
  // Tested first because isButtonTrigger defaults to true and would otherwise win on a last
  // trigger.
  if (isLastTrigger) {
    InputManager* input = InputManager::Instance();
    if (input) input->tutorialCanAccelerate = input->tutorialCanDecelerate = false;
    if (!gm) return;
    gm->currentPlayerSave.playedTutorial = true;
    gm->SetTutorialVelocity(kLastStepDuration, kLastStepVelocity);
    gm->ExitTutorial();
  } else if (isButtonTrigger) {
    StartRoutine(slowTimeRoutine());
  } else if (gm) {
    gm->SetTutorialVelocity(kSpeedStepDuration, kSpeedStepVelocity);
  }
}

// Real time: the prompt opens at the same pace whatever the game's time scale.
Routine TutorialTrigger::slowTimeRoutine() {
  canPress = true;
  if (InputManager* input = InputManager::Instance()) {
    const bool left = buttonType == quobble::buttonType::decelerate;
    input->tutorialCanAccelerate = true;
    // Accelerating is unlocked for either prompt, decelerating only for the left one.
    input->tutorialCanDecelerate = left;
  }
  // The prompt is the hold button of the side asked for.
  UIManager* ui = UIManager::Instance();
  ButtonLogic* prompt = !ui                                             ? nullptr
                        : buttonType == quobble::buttonType::decelerate ? ui->leftButton
                                                                        : ui->rightButton;
  if (prompt) prompt->showText();
  float timer = 0.0f;
  // Without a press this ends on the first frame that brings the sum to showTime; with showTime 0
  // the text is shown but not brightened.
  while (timer < showTime && !wasPressed) {
    timer += GetTime().unscaledDeltaTime;
    if (prompt) prompt->increaseAlpha(GetTime().unscaledDeltaTime * ButtonLogic::fadeInValue);
    co_await NextFrame{};
  }
}

}  // namespace quobble
