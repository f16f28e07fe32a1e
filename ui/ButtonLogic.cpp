#include "ui/ButtonLogic.h"

#include <algorithm>

#include "core/GameManager.h"
#include "localization/TextDatabase.h"
#include "platform/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "powerups/PowerupManager.h"
#include "ui/UIManager.h"

namespace quobble {

void ButtonLogic::OnCreate() {
  if (!myText) myText = Object().GetComponentInChildren<UIText>(true);
  if (!myImage) myImage = Object().GetComponentInChildren<UIImage>(true);
}

void ButtonLogic::OnEnable() {
  InputManager::OnButtonPressed.Subscribe(this, &ButtonLogic::OnButtonPressed);
  TextDatabase::OnLanguageChanged.Subscribe(this, &ButtonLogic::InitText);
  if (UIButton* button = GetComponent<UIButton>()) {
    button->onPointerDown.Subscribe(this, &ButtonLogic::PointerDown);
    button->onPointerUp.Subscribe(this, &ButtonLogic::PointerUp);
  }
  setAlpha(0.0f);
  InitText();
}

void ButtonLogic::OnDisable() {
  InputManager::OnButtonPressed.Unsubscribe(this);
  TextDatabase::OnLanguageChanged.Unsubscribe(this);
  if (UIButton* button = GetComponent<UIButton>()) {
    button->onPointerDown.Unsubscribe(this);
    button->onPointerUp.Unsubscribe(this);
  }
  isFlashing = false;
  isPressed = false;
  holders = 0;
}

// The slow-down label is Full Stop's while that powerup is active, also when
// the texts are written again (on enable, on a change of language).
void ButtonLogic::InitText() {
  const TextData& texts = UIManager::CurrentTexts();
  const PowerupManager* powerups = PowerupManager::Instance();
  const bool fullStop = powerups && powerups->FullStop;
  SetText(btType == buttonType::accelerate ? texts.holdRight
          : fullStop                       ? texts.holdStop
                                           : texts.holdLeft);
}

void ButtonLogic::SetText(const std::string& text) {
  if (myText) myText->SetText(text);
}

void ButtonLogic::SetSprite(const std::string& sprite) {
  if (myImage) myImage->sprite = sprite;
}

// Two fingers may hold one button; it is pressed until the last lets go.
void ButtonLogic::PointerDown(int /*pointer*/) {
  ++holders;
  isPressed = true;
}

void ButtonLogic::PointerUp(int /*pointer*/) {
  holders = std::max(0, holders - 1);
  isPressed = holders > 0;
}

void ButtonLogic::Update() {
  if (isFlashing) return;
  decreaseAlpha(fadeOutValue * GetTime().unscaledDeltaTime);
  if (isPressed)
    if (InputManager* input = InputManager::Instance()) input->ButtonPressed(btType);
}

void ButtonLogic::OnButtonPressed(buttonType bt) {
  if (bt != btType) return;
  const GameManager* director = GameManager::Instance();
  const InputManager* input = InputManager::Instance();
  if (!director || !input) return;
  const float step = fadeInValue * GetTime().unscaledDeltaTime;
  if (director->CurrentGameState() == GameState::InGame) {
    if (!input->VelocityLocked) increaseAlpha(step);
  } else if (director->CurrentGameState() == GameState::Tutorial) {
    const bool allowed = btType == buttonType::accelerate ? input->tutorialCanAccelerate
                                                          : input->tutorialCanDecelerate;
    if (allowed) increaseAlpha(step);
  }
}

float ButtonLogic::Alpha() const { return myText ? myText->Alpha() : 0.0f; }

void ButtonLogic::setAlpha(float value) {
  const float a = std::clamp(value, 0.0f, maxAlpha);
  if (myText) myText->SetAlpha(a);
  if (myImage) myImage->SetAlpha(a);
}

void ButtonLogic::increaseAlpha(float value) { setAlpha(Alpha() + value); }

void ButtonLogic::decreaseAlpha(float value) { setAlpha(Alpha() - value); }

void ButtonLogic::showText() {
  if (myText) myText->SetEnabled(true);
}

void ButtonLogic::hideText() {
  if (myText) myText->SetEnabled(false);
}

void ButtonLogic::flash(int flashCount) {
  if (!IsActiveAndEnabled()) return;
  isFlashing = true;
  StartRoutine(FlashRoutine(flashCount));
}

Routine ButtonLogic::FlashRoutine(int flashCount) {
  showText();
  float a = 0.0f;
  for (int i = 0; i < flashCount; ++i) {
    while (a < 1.0f) {
      a += flashValue * GetTime().unscaledDeltaTime;
      setAlpha(a);
      co_await NextFrame{};
    }
    co_await WaitSeconds{flashHoldTime};
    while (a > 0.0f) {
      a -= flashValue * GetTime().unscaledDeltaTime;
      setAlpha(a);
      co_await NextFrame{};
    }
  }
  hideText();
  isFlashing = false;
}

}  // namespace quobble
