#include "ui/UIManager.h"

#include <cmath>

#include "camera_fx/CameraLogic.h"
#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "core/Level.h"
#include "localization/MeasureText.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/Scene.h"
#include "platform/TextFormat.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "powerups/DualPowerup.h"
#include "powerups/PowerupManager.h"
#include "skins/SkinManager.h"
#include "ui/ButtonLogic.h"
#include "ui/Menu_PowerupButtonLogic.h"
#include "ui/Menu_SettingsButtonLogic.h"
#include "ui/Menu_SkinCarousel.h"
#include "ui/Menu_SkinSelectButton.h"
#include "ui/SmoothCounterLogic.h"
#include "ui/TextColorLogic.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UITurnScreenLogic.h"
#include "ui/UI_AnimatedBlock.h"

namespace quobble {

Transform* UIManager::WorldCanvas() {
  const UIManager* ui = Instance();
  return ui && ui->worldCanvas ? ui->worldCanvas : Level::Root();
}

const TextData& UIManager::CurrentTexts() { return MeasureText::CurrentTexts(); }

std::string UIManager::GetDistanceText(float distance, bool displayDecimal) {
  return MeasureText::Distance(distance, displayDecimal, CurrentTexts(),
                               MultilanguageManager::CurrentCulture());
}

std::string UIManager::GetDistanceText(float distance, bool displayDecimal, const TextData& texts,
                                       const Culture& culture) {
  return MeasureText::Distance(distance, displayDecimal, texts, culture);
}

std::string UIManager::GetTimeText(float seconds) {
  return MeasureText::Time(seconds, CurrentTexts(), MultilanguageManager::CurrentCulture());
}

std::string UIManager::GetTimeText(float seconds, const TextData& texts, const Culture& culture) {
  return MeasureText::Time(seconds, texts, culture);
}

void UIManager::SetActive(SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

void UIManager::OnEnable() {
  TextDatabase::OnLanguageChanged.Subscribe(this, &UIManager::InitText);
  SkinManager::OnSkinLockChange.Subscribe(this, &UIManager::SkinLockChanged);
  InitText();
  StartRoutine(DelayedInit());
}

void UIManager::OnDisable() {
  TextDatabase::OnLanguageChanged.Unsubscribe(this);
  SkinManager::OnSkinLockChange.Unsubscribe(this);
}

void UIManager::InitText() {
  const TextData& texts = CurrentTexts();
  if (titleText_main) titleText_main->SetText(texts.titleMain);
  if (StartGameText && StartGameText->myText()) StartGameText->myText()->SetText(texts.tapToStart);
  if (GoText && GoText->myText()) GoText->myText()->SetText(texts.startGameGo);
  WriteCurrency(int(lastDisplayValue));
}

void UIManager::WriteCurrency(int value) {
  if (skinCurrency)
    skinCurrency->SetText(TextFormat::Format(MultilanguageManager::CurrentCulture(),
                                             CurrentTexts().skin_currentCurrency, {value}));
}

Routine UIManager::DelayedInit() {
  co_await WaitWhile{[] {
    const TextDatabase* texts = TextDatabase::Instance();
    return !texts || !texts->IsLoaded();
  }};
  co_await WaitWhile{[] {
    const GameManager* director = GameManager::Instance();
    return !director || !director->Initialized();
  }};
  InitSkinPanel();
  if (const GameManager* director = GameManager::Instance();
      director && !director->currentPlayerSave.playedTutorial)
    HideMenu(false, false);
}

// Space and Enter start a run in the menu, as a tap on no button does; not
// behind the turn-your-phone screen, which takes the taps too.
void UIManager::CheckStartKeys(GameManager& director) {
  const Input& input = GetScene().input;
  const bool held = input.KeyHeld(Key::Space) || input.KeyHeld(Key::Enter);
  const bool pressed = held && !startKeyWasHeld;
  startKeyWasHeld = held;
  const Menu_SettingsButtonLogic* settings = Menu_SettingsButtonLogic::Instance();
  const UITurnScreenLogic* turn = UITurnScreenLogic::Instance();
  if (pressed && !inSkinPanel && !(settings && settings->IsOpen()) && !(turn && turn->Showing()))
    director.StartGame();
}

void UIManager::Update() {
  GameManager* director = GameManager::Instance();
  if (!director || director->CurrentGameState() != GameState::InMenu) return;
  CheckStartKeys(*director);
  if (director->CurrentGameState() != GameState::InMenu) return;
  if (skinCurrencySCL) {
    skinCurrencySCL->SetValue(float(director->currentPlayerSave.coins), 1.0f);
    const float d = std::trunc(skinCurrencySCL->DisplayValue());
    if (d != lastDisplayValue) {
      lastDisplayValue = d;
      WriteCurrency(int(d));
    }
  }
  // The checkmark sits on the button highlighted for buying, if any.
  const Menu_SkinCarousel* carousel = Menu_SkinCarousel::Current();
  const Menu_SkinSelectButton* highlighted = carousel ? carousel->highlightedButton : nullptr;
  if (skinSelectCheckmark) {
    if (skinSelectCheckmark->ActiveSelf() != (highlighted != nullptr))
      skinSelectCheckmark->SetActive(highlighted != nullptr);
    // It rides in the highlighted button's checkmark slot.
    Transform* slot = highlighted ? highlighted->checkmarkTransform : nullptr;
    if (slot && skinSelectCheckmark->transform.Parent() != slot) {
      skinSelectCheckmark->transform.SetParent(slot, false);
      skinSelectCheckmark->transform.SetLocalPosition({});
    }
  }
}

void UIManager::ShowMenu() {
  if (leftBlock) leftBlock->Show(true);
  if (rightBlock) rightBlock->Show(true);
  StartRoutine(DelayedShowMenu(animation_titleDelay));
}

Routine UIManager::DelayedShowMenu(float delay) {
  co_await WaitSeconds{delay};
  const GameManager* director = GameManager::Instance();
  if (!director || director->CurrentGameState() != GameState::InMenu) co_return;
  if (StartGameText) StartGameText->Object().SetActive(true);
  co_await TitleFadeRoutine(animation_titleFadeDuration, true);
}

void UIManager::HideMenu(bool hideStartGameText, bool hideTitle) {
  if (leftBlock) leftBlock->Hide(true);
  if (rightBlock) rightBlock->Hide(true);
  if (hideStartGameText && StartGameText) StartGameText->Object().SetActive(false);
  if (hideTitle) StartRoutine(TitleFadeRoutine(animation_titleFadeDuration, false));
}

void UIManager::SetTitleAlpha(float alpha) {
  if (titleText_main) titleText_main->SetAlpha(alpha);
  if (titleText_x) titleText_x->SetAlpha(alpha);
  if (titleRedImage) titleRedImage->SetAlpha(alpha);
}

Routine UIManager::TitleFadeRoutine(float fadeDuration, bool fadeIn) {
  float t = fadeIn ? 0.0f : fadeDuration;
  while (fadeIn ? t < fadeDuration : t > 0.0f) {
    t += fadeIn ? GetTime().deltaTime : -GetTime().deltaTime;
    SetTitleAlpha(t / fadeDuration);
    co_await NextFrame{};
  }
}

void UIManager::EnterMenu() {
  SetActive(LeftBlockSubPanel_Skin, true);
  SetActive(LeftBlock, true);
  SetActive(RightBlock, true);
  ShowMenu();
  StartRoutine(DelayEnterMenu());
  if (GoText) GoText->Object().SetActive(false);
  if (holdButtons) holdButtons->SetEnabled(false);
  if (powerupButtonRoller) powerupButtonRoller->SetEmpty();
  SetActive(SkinBlock, true);
  if (skinBlock) skinBlock->Hide(false);
  RefreshSkinPanel();
}

Routine UIManager::DelayEnterMenu() {
  co_await WaitSeconds{kEnterMenuDelay};
  const GameManager* director = GameManager::Instance();
  if (!director || director->CurrentGameState() != GameState::InMenu) co_return;
  SetActive(TitleObject, true);
  if (StartGameText) StartGameText->Object().SetActive(true);
}

void UIManager::StartGame() {
  // A run may start while the skin panel is open (the bot, a start without a
  // tap): the panel's camera and sub-panel do not outlive the menu.
  if (inSkinPanel) LeaveSkinPanel();
  HideMenu(false, true);
  if (StartGameText) StartGameText->StopPulsing(2.0f, 4.0f);
  if (skinBlock) skinBlock->Hide(false);
  SetActive(SkinBlock, false);
  if (holdButtons) holdButtons->SetEnabled(true);
}

void UIManager::EnterGame() {
  SetActive(LeftBlockSubPanel_Skin, false);
  SetActive(LeftBlock, false);
  SetActive(RightBlock, false);
  if (ingameBlock) ingameBlock->Show(true);
  SetActive(pauseButton, true);
  const GameManager* director = GameManager::Instance();
  if (distanceDisplay && director) {
    distanceDisplay->Object().SetActive(false);
    distanceDisplay->Object().SetActive(true);
    const PlayerSave& record = director->currentPlayerSave;
    const float total = record.getStat(stat::dist_totalIngame);
    const SkinManager* skins = SkinManager::Instance();
    distanceDisplay->InitMarkers(total, record.getStat(stat::dist_farthest),
                                 skins ? skins->GetNextUnlockRequirement(total) : -1.0f);
  }
  if (GoText) {
    GoText->Object().SetActive(true);
    GoText->StopPulsing(3.0f, 2.0f);
  }
  if (leftButton) leftButton->flash(2);
  if (rightButton) rightButton->flash(2);
  const PowerupManager* powerups = PowerupManager::Instance();
  if (const Powerup* p = powerups ? powerups->CurrentPowerup() : nullptr) {
    const auto* dual = dynamic_cast<const DualPowerup*>(p);
    if (dual)
      ShowPowerupIcons(dual->P1().GameIcon(), dual->P2().GameIcon());
    else
      ShowPowerupIcons(p->GameIcon());
    if (powerupImage) powerupImage->Object().SetActive(true);
    if (powerupImage2 && dual) powerupImage2->Object().SetActive(true);
  }
}

void UIManager::EndGame() {
  if (ingameBlock) ingameBlock->Hide(true);
  if (powerupImage) powerupImage->Object().SetActive(false);
  if (powerupImage2) powerupImage2->Object().SetActive(false);
}

void UIManager::ShowPowerupIcons(const std::string& icon1, const std::string& icon2) {
  if (powerupImage) powerupImage->sprite = icon1;
  if (powerupImage2 && !icon2.empty()) powerupImage2->sprite = icon2;
}

void UIManager::PressSkinButton() {
  inSkinPanel = true;
  if (CameraLogic* camera = CameraLogic::Instance())
    camera->followOffset = {camera->followOffset.x, GlobalSettings::cameraFollowOffsetYSkinMenu,
                            camera->followOffset.z};
  SetActive(skinBackButton, true);
  if (skinBlock) skinBlock->Show(true);
  HideMenu(true, true);
  if (leftBlock_SubSkin) leftBlock_SubSkin->Show(true);
  if (skinRunDistance && GameManager::Instance())
    skinRunDistance->SetText(TextFormat::Format(
        MultilanguageManager::CurrentCulture(), CurrentTexts().skin_dist,
        {GameManager::Instance()->currentPlayerSave.getStatString(stat::dist_totalIngame)}));
}

void UIManager::PressSkinReturnButton() {
  LeaveSkinPanel();
  ShowMenu();
}

void UIManager::LeaveSkinPanel() {
  inSkinPanel = false;
  if (CameraLogic* camera = CameraLogic::Instance())
    camera->followOffset = {camera->followOffset.x, GlobalSettings::cameraFollowOffsetYNormal,
                            camera->followOffset.z};
  if (skinBlock) skinBlock->Hide(true);
  if (leftBlock_SubSkin) leftBlock_SubSkin->Hide(true);
  Menu_SkinSelectButton::clearHighlight();
}

void UIManager::PressSkinConfirmButton() {
  if (const Menu_SkinCarousel* carousel = Menu_SkinCarousel::Current();
      carousel && carousel->highlightedButton)
    carousel->highlightedButton->OnPressed();
}

void UIManager::InitSkinPanel() {
  if (initializedSkinPanel) return;
  initializedSkinPanel = true;
  if (Menu_SkinCarousel* carousel = Menu_SkinCarousel::Current())
    carousel->Build(skinObjectTemplate);
  if (const SkinManager* skins = SkinManager::Instance(); skins && skinAmount)
    skinAmount->SetText(skins->OwnedTotal(MultilanguageManager::CurrentCulture()));
}

void UIManager::RefreshSkinPanel() {
  if (Menu_SkinCarousel* carousel = Menu_SkinCarousel::Current()) carousel->RefreshButtons();
}

void UIManager::SkinLockChanged(const std::string& /*ID*/) {
  if (const SkinManager* skins = SkinManager::Instance(); skins && skinAmount)
    skinAmount->SetText(skins->OwnedTotal(MultilanguageManager::CurrentCulture()));
}

}  // namespace quobble
