#include "ui/Menu_PowerupButtonLogic.h"

#include "localization/TextDatabase.h"
#include "platform/SceneObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "powerups/DualPowerup.h"
#include "powerups/PowerupManager.h"
#include "ui/UIManager.h"
#include "ui/UISpriteShine.h"

namespace quobble {

void Menu_PowerupButtonLogic::OnEnable() {
  if (UIButton* button = GetComponent<UIButton>())
    button->onClick.Subscribe(this, &Menu_PowerupButtonLogic::OnPressed);
  TextDatabase::OnLanguageChanged.Subscribe(this, &Menu_PowerupButtonLogic::InitText);
  // A powerup rolled before the button was switched on (the first roll) still shows.
  const PowerupManager* powerups = PowerupManager::Instance();
  if (const Powerup* p = powerups ? powerups->CurrentPowerup() : nullptr;
      p && !powerups->IsRolling())
    ShowResult(*p);
  else
    SetEmpty();
  InitText();
}

void Menu_PowerupButtonLogic::OnDisable() {
  if (UIButton* button = GetComponent<UIButton>()) button->onClick.Unsubscribe(this);
  TextDatabase::OnLanguageChanged.Unsubscribe(this);
}

void Menu_PowerupButtonLogic::OnPressed() {
  if (PowerupManager* powerups = PowerupManager::Instance()) powerups->RollPowerup();
}

void Menu_PowerupButtonLogic::SetEmpty() {
  if (powerupImage) powerupImage->sprite = EmptyPowerupIcon;
  ShowPair(false);
  if (powerupNameText) powerupNameText->SetText("");
  if (powerupDescText) powerupDescText->SetText("");
}

void Menu_PowerupButtonLogic::InitText() {
  const TextData& texts = UIManager::CurrentTexts();
  if (powText) powText->SetText(texts.powerup_pow);
  const PowerupManager* powerups = PowerupManager::Instance();
  const Powerup* p = powerups ? powerups->CurrentPowerup() : nullptr;
  if (powerupNameText) powerupNameText->SetText(p ? p->Name() : std::string());
  if (powerupDescText) powerupDescText->SetText(p ? p->Desc() : std::string());
}

void Menu_PowerupButtonLogic::ShowRolling(const Powerup& shown) {
  ShowPair(false);
  if (powerupImage) powerupImage->sprite = shown.MenuIcon();
}

void Menu_PowerupButtonLogic::ShowResult(const Powerup& result) {
  const auto* pair = dynamic_cast<const DualPowerup*>(&result);
  ShowPair(pair != nullptr);
  if (powerupImage) powerupImage->sprite = pair ? pair->P1().MenuIcon() : result.MenuIcon();
  if (powerupImage2 && pair) powerupImage2->sprite = pair->P2().MenuIcon();
  if (shine) shine->Shine();
}

void Menu_PowerupButtonLogic::ShowPair(bool on) {
  if (dualPowerupObject) dualPowerupObject->SetActive(on);
  if (dualPowerupFrame) dualPowerupFrame->SetActive(on);
}

}  // namespace quobble
