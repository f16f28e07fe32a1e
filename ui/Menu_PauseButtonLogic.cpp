#include "ui/Menu_PauseButtonLogic.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UIHeartDisplay.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

UIButton* ButtonOf(SceneObject* object) {
  return object ? object->GetComponent<UIButton>() : nullptr;
}

}  // namespace

void Menu_PauseButtonLogic::OnEnable() {
  if (UIButton* button = GetComponent<UIButton>())
    button->onClick.Subscribe(this, &Menu_PauseButtonLogic::OnPressed);
  if (UIButton* tap = ButtonOf(tapAnywhereButton))
    tap->onClick.Subscribe(this, &Menu_PauseButtonLogic::OnPressed);
  if (endRunButton) endRunButton->onClick.Subscribe(this, &Menu_PauseButtonLogic::EndRun);
  UpdateImage();
}

void Menu_PauseButtonLogic::OnDisable() {
  if (UIButton* button = GetComponent<UIButton>()) button->onClick.Unsubscribe(this);
  if (UIButton* tap = ButtonOf(tapAnywhereButton)) tap->onClick.Unsubscribe(this);
  if (endRunButton) endRunButton->onClick.Unsubscribe(this);
  // The button leaves with the HUD at a run's end: never leave the game frozen.
  if (isPaused) OnPressed();
}

// A run that ended while paused (a quit to the menu) is not left frozen.
void Menu_PauseButtonLogic::Update() {
  const GameManager* director = GameManager::Instance();
  if (isPaused && director && director->CurrentGameState() != GameState::InGame) OnPressed();
}

void Menu_PauseButtonLogic::OnPressed() {
  const GameManager* director = GameManager::Instance();
  if (!isPaused && (!director || director->CurrentGameState() != GameState::InGame)) return;
  isPaused = !isPaused;
  UpdateImage();
  UpdateRunnersAndGameLogic();
}

void Menu_PauseButtonLogic::EndRun() {
  if (!isPaused) return;
  OnPressed();
  if (GameManager* director = GameManager::Instance()) director->RequestEndRun();
}

void Menu_PauseButtonLogic::UpdateImage() {
  if (image) image->sprite = isPaused ? spr_resume : spr_pause;
  if (tapAnywhereButton) {
    tapAnywhereButton->SetActive(isPaused);
    if (UIText* text = tapAnywhereButton->GetComponentInChildren<UIText>(true))
      text->SetText(UIManager::CurrentTexts().tapToResume);
  }
  if (endRunButton)
    if (UIText* text = endRunButton->Object().GetComponentInChildren<UIText>(true))
      text->SetText(UIManager::CurrentTexts().pause_endRun);
  UIManager* ui = UIManager::Instance();
  if (ui && ui->distanceDisplay) ui->distanceDisplay->Object().SetActive(!isPaused);
  UIHeartDisplay* hearts = ui ? ui->heartDisplay : nullptr;
  if (!hearts) return;
  if (isPaused) {
    hearts->Hide();
  } else if (const GameManager* director = GameManager::Instance()) {
    hearts->Init();
    hearts->UpdateHearts(director->Lives());
  }
}

void Menu_PauseButtonLogic::UpdateRunnersAndGameLogic() {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  if (isPaused)
    time->PauseTime();
  else
    time->ResumeTime();
}

}  // namespace quobble
