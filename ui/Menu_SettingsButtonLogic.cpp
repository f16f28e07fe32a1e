#include "ui/Menu_SettingsButtonLogic.h"

#include "core/ComfortManager.h"
#include "core/GameManager.h"
#include "localization/TextDatabase.h"
#include "platform/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

void Listen(UIButton* button, Menu_SettingsButtonLogic* logic,
            void (Menu_SettingsButtonLogic::*press)()) {
  if (button) button->onClick.Subscribe(logic, press);
}

void StopListening(UIButton* button, const Menu_SettingsButtonLogic* logic) {
  if (button) button->onClick.Unsubscribe(logic);
}

void SetActive(SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void Menu_SettingsButtonLogic::OnEnable() {
  Listen(GetComponent<UIButton>(), this, &Menu_SettingsButtonLogic::Open);
  Listen(closeButton, this, &Menu_SettingsButtonLogic::Close);
  Listen(shadeButton, this, &Menu_SettingsButtonLogic::Close);
  Listen(motionToggle, this, &Menu_SettingsButtonLogic::ToggleReducedMotion);
  Listen(flashingToggle, this, &Menu_SettingsButtonLogic::ToggleReducedFlashing);
  Listen(vibrationToggle, this, &Menu_SettingsButtonLogic::ToggleVibration);
  TextDatabase::OnLanguageChanged.Subscribe(this, &Menu_SettingsButtonLogic::InitText);
  InitText();
}

void Menu_SettingsButtonLogic::OnDisable() {
  for (UIButton* button : {GetComponent<UIButton>(), closeButton, shadeButton, motionToggle,
                           flashingToggle, vibrationToggle})
    StopListening(button, this);
  TextDatabase::OnLanguageChanged.Unsubscribe(this);
  Close();
}

void Menu_SettingsButtonLogic::InitText() {
  const TextData& texts = UIManager::CurrentTexts();
  if (motionText) motionText->SetText(texts.settings_reducedMotion);
  if (flashingText) flashingText->SetText(texts.settings_reducedFlashing);
  if (vibrationText) vibrationText->SetText(texts.settings_vibration);
}

// The panel belongs to the menu: a run started from elsewhere (the autoplayer) closes it.
void Menu_SettingsButtonLogic::Update() {
  const GameManager* director = GameManager::Instance();
  if (IsOpen() && director && director->CurrentGameState() != GameState::InMenu) Close();
}

void Menu_SettingsButtonLogic::Open() {
  Refresh();
  SetActive(panel, true);
}

void Menu_SettingsButtonLogic::Close() { SetActive(panel, false); }

bool Menu_SettingsButtonLogic::IsOpen() const { return panel && panel->ActiveSelf(); }

// Off also lifts --reduced-motion for the session: the player chose so.
void Menu_SettingsButtonLogic::ToggleReducedMotion() {
  if (ComfortManager* comfort = ComfortManager::Instance())
    comfort->SetReducedMotion(!comfort->ReducedMotion());
  Refresh();
}

void Menu_SettingsButtonLogic::ToggleReducedFlashing() {
  if (ComfortManager* comfort = ComfortManager::Instance())
    comfort->SetReducedFlashing(!comfort->ReducedFlashing());
  Refresh();
}

void Menu_SettingsButtonLogic::ToggleVibration() {
  if (ComfortManager* comfort = ComfortManager::Instance())
    comfort->SetVibration(!comfort->Vibration());
  Refresh();
}

void Menu_SettingsButtonLogic::Refresh() {
  const ComfortManager* comfort = ComfortManager::Instance();
  SetActive(motionCheck, comfort && comfort->ReducedMotion());
  SetActive(flashingCheck, comfort && comfort->ReducedFlashing());
  SetActive(vibrationCheck, !comfort || comfort->Vibration());
}

}  // namespace quobble
