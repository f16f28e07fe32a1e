/*
 * Keeps one paused flag and carries each change of it to the game's time, the panel, the icon and
 * the hearts. Clicks, the check in each update and disabling all go through the same setter, which
 * ignores a request for the state it is already in, so time is not paused or resumed twice.
 */
#include "app/PauseControl.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "ui/UIHeartDisplay.h"

namespace quobble {

void PauseControl::OnEnable() {
  if (UIButton* button = GetComponent<UIButton>())
    button->onClick.Subscribe(this, &PauseControl::Toggle);
}

void PauseControl::OnDisable() {
  if (UIButton* button = GetComponent<UIButton>()) button->onClick.Unsubscribe(this);
  // Without this, disabling the control during a pause would leave time stopped and the panel
  // shown.
  SetPaused(false);
}

// A run that ended while paused is not left frozen.
void PauseControl::Update() {
  const GameManager* director = GameManager::Instance();
  if (paused && director && director->CurrentGameState() != GameState::InGame) SetPaused(false);
}

void PauseControl::Toggle() {
  const GameManager* director = GameManager::Instance();
  // Pausing needs a run in progress; resuming is allowed in any state.
  if (!paused && (!director || director->CurrentGameState() != GameState::InGame)) return;
  SetPaused(!paused);
}

void PauseControl::SetPaused(bool value) {
  if (value == paused) return;
  paused = value;
  if (TimeManager* time = TimeManager::Instance()) {
    if (paused)
      time->PauseTime();
    else
      time->ResumeTime();
  }
  if (pausePanel) pausePanel->SetActive(paused);
  if (icon) icon->sprite = paused ? "icon_play" : "icon_pause";
  UIHeartDisplay* hearts = UIHeartDisplay::Instance();
  const GameManager* director = GameManager::Instance();
  if (!hearts) return;
  if (paused) {
    hearts->Hide();
  } else if (director) {
    hearts->Init();
    hearts->UpdateHearts(director->Lives());
  }
}

}  // namespace quobble
