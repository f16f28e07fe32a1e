#include "ui/Menu_SkinSelectButton.h"

#include "core/GameManager.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "skins/SkinManager.h"
#include "ui/Menu_SkinCarousel.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

constexpr Color kPriceAffordable{1.0f, 1.0f, 1.0f, 1.0f};
// The palette's coral: 4.6:1 against the ink rim of every text.
constexpr Color kPriceTooHigh{0xe0 / 255.0f, 0x7a / 255.0f, 0x5f / 255.0f, 1.0f};

void Show(SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

std::string Grouped(int value) {
  return TextFormat::Format(MultilanguageManager::CurrentCulture(), "{0:#,#}", {value});
}

}  // namespace

void Menu_SkinSelectButton::OnEnable() {
  OnSkinChanged.Subscribe(this, &Menu_SkinSelectButton::SkinChanged);
  OnHighlighted.Subscribe(this, &Menu_SkinSelectButton::OnHighlightChange);
  SkinManager::OnSkinLockChange.Subscribe(this, &Menu_SkinSelectButton::SkinLockChanged);
  TextDatabase::OnLanguageChanged.Subscribe(this, &Menu_SkinSelectButton::InitText);
  if (UIButton* button = GetComponent<UIButton>())
    button->onClick.Subscribe(this, &Menu_SkinSelectButton::OnPressed);
  InitText();
  if (bound) SetButton(mySkinData);
}

void Menu_SkinSelectButton::OnDisable() {
  OnSkinChanged.Unsubscribe(this);
  OnHighlighted.Unsubscribe(this);
  SkinManager::OnSkinLockChange.Unsubscribe(this);
  TextDatabase::OnLanguageChanged.Unsubscribe(this);
  if (UIButton* button = GetComponent<UIButton>()) button->onClick.Unsubscribe(this);
  if (isHighlighted) SetHighlighted(false);
}

int Menu_SkinSelectButton::Medals() const {
  const GameManager* director = GameManager::Instance();
  return director ? director->currentPlayerSave.coins : 0;
}

bool Menu_SkinSelectButton::IsCurrency() const {
  return mySkinData.unlockCondition == SkinData::UnlockCondition::currency;
}

void Menu_SkinSelectButton::SetButton(const SkinData& skinData) {
  mySkinData = skinData;
  bound = true;
  if (skinImage) skinImage->sprite = mySkinData.SpriteID();
  const SkinManager* skins = SkinManager::Instance();
  setLock(!(skins && skins->IsUnlocked(mySkinData.SkinID())));
  const GameManager* director = GameManager::Instance();
  SetSelection(director && director->currentPlayerSave.selectedSkin == mySkinData.SkinID());
  if (isUnlocked) return;
  if (IsCurrency())
    setCurrency();
  else if (mySkinData.unlockCondition == SkinData::UnlockCondition::distance)
    setDistance();
}

void Menu_SkinSelectButton::RefreshButton() {
  if (bound) SetButton(mySkinData);
}

void Menu_SkinSelectButton::setLock(bool lock) {
  Show(reference_lock, lock);
  isUnlocked = !lock;
  if (lock) return;
  Show(reference_currency, false);
  Show(reference_text, true);
}

void Menu_SkinSelectButton::setCurrency() {
  Show(reference_currency, true);
  Show(reference_text, false);
  if (!text_currency) return;
  text_currency->SetText(Grouped(mySkinData.requirement));
  text_currency->color = Medals() < mySkinData.requirement ? kPriceTooHigh : kPriceAffordable;
}

void Menu_SkinSelectButton::setDistance() {
  Show(reference_currency, false);
  Show(reference_text, true);
  InitText();
}

void Menu_SkinSelectButton::SetSelection(bool selected) {
  if (bgImage && !isHighlighted) bgImage->sprite = selected ? spr_selected : spr_select;
  isSelected = selected;
  InitText();
}

void Menu_SkinSelectButton::InitText() {
  if (!text_text || !bound) return;
  const TextData& texts = UIManager::CurrentTexts();
  if (isUnlocked)
    text_text->SetText(isSelected ? texts.skin_selected : texts.skin_select);
  else if (mySkinData.unlockCondition == SkinData::UnlockCondition::distance)
    text_text->SetText(Grouped(mySkinData.requirement) + texts.skin_requirementDistanceSuffix);
}

void Menu_SkinSelectButton::OnPressed() {
  // A press that was a drag of the carousel picks nothing.
  if (const Menu_SkinCarousel* carousel = Menu_SkinCarousel::Current();
      carousel && carousel->Dragged())
    return;
  SkinManager* skins = SkinManager::Instance();
  GameManager* director = GameManager::Instance();
  if (!skins || !director || !bound) return;
  const std::string id = mySkinData.SkinID();  // the events below may redraw this button
  if (skins->IsUnlocked(id)) {
    SelectThisSkin();
  } else if (IsCurrency() && isHighlighted && Medals() >= mySkinData.requirement) {
    director->currentPlayerSave.coins -= mySkinData.requirement;
    skins->UnlockSkin(id);
    SelectThisSkin();
  }
  OnHighlighted.Raise(id);
}

void Menu_SkinSelectButton::SelectThisSkin() {
  const std::string id = mySkinData.SkinID();
  if (SkinManager* skins = SkinManager::Instance())
    skins->ApplySkin(id, mySkinData.TrailID(), true, true);
  OnSkinChanged.Raise(id);
}

void Menu_SkinSelectButton::SkinChanged(const std::string& ID) {
  if (isUnlocked) SetSelection(ID == mySkinData.SkinID());
}

void Menu_SkinSelectButton::SetHighlighted(bool on) {
  isHighlighted = on;
  if (bgImage) bgImage->sprite = on ? spr_highlighted : (isSelected ? spr_selected : spr_select);
  Menu_SkinCarousel* carousel = Menu_SkinCarousel::Current();
  if (!carousel) return;
  if (on)
    carousel->highlightedButton = this;
  else if (carousel->highlightedButton == this)
    carousel->highlightedButton = nullptr;
}

void Menu_SkinSelectButton::OnHighlightChange(const std::string& ID) {
  const bool mine = ID == mySkinData.SkinID();
  if (isUnlocked || !IsCurrency()) {
    if (mine) SetHighlighted(false);
    return;
  }
  SetHighlighted(mine && Medals() >= mySkinData.requirement);
}

// Any ownership change redraws the medal buttons: their price colours follow
// the medals left.
void Menu_SkinSelectButton::SkinLockChanged(const std::string& ID) {
  if (bound && (ID == mySkinData.SkinID() || IsCurrency())) SetButton(mySkinData);
}

void Menu_SkinSelectButton::clearHighlight() {
  if (Menu_SkinCarousel* carousel = Menu_SkinCarousel::Current())
    carousel->highlightedButton = nullptr;
  OnHighlighted.Raise(std::string());
}

}  // namespace quobble
