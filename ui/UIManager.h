#pragma once
// The screen flow: the title menu, the skin panel that opens from it and the
// in-run HUD. The director calls EnterMenu, StartGame, EnterGame and EndGame
// as its state changes; every delayed step checks the state again before it
// shows anything. Also the two formatters of distances and durations.

#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "localization/TextData.h"
#include "persistence/PlayerSave.h"
#include "platform/AnimationCurve.h"
#include "platform/Culture.h"
#include "platform/Math.h"
#include "platform/ui/UIRect.h"

namespace quobble {

class ButtonLogic;
class GameManager;
class Canvas;
class ImageColorLogic;
class SmoothCounterLogic;
class TextColorLogic;
class UIDistanceDisplay;
class UIHeartDisplay;
class UIImage;
class UIText;
class UI_AnimatedBlock;
class UIButton;
class Menu_PowerupButtonLogic;
class Menu_SkinButtonLogic;
class Menu_SkinCarousel;

class UIManager : public SingleInstance<UIManager> {
 public:
  static constexpr float animationDuration = 0.95f;            // s, every block's slide
  static constexpr float animation_titleDelay = 0.65f;         // s
  static constexpr float animation_titleFadeDuration = 0.08f;  // s
  static constexpr float kEnterMenuDelay = 0.5f;               // s, title group back on

  // [Scene references]
  SceneObject* TitleObject = nullptr;
  UIText* titleText_main = nullptr;
  UIText* titleText_x = nullptr;
  UIImage* titleRedImage = nullptr;
  TextColorLogic* StartGameText = nullptr;
  TextColorLogic* GoText = nullptr;
  SceneObject* LeftBlock = nullptr;
  UI_AnimatedBlock* leftBlock = nullptr;
  SceneObject* LeftBlockSubPanel_Skin = nullptr;
  UI_AnimatedBlock* leftBlock_SubSkin = nullptr;
  SceneObject* RightBlock = nullptr;
  UI_AnimatedBlock* rightBlock = nullptr;
  SceneObject* SkinBlock = nullptr;
  UI_AnimatedBlock* skinBlock = nullptr;
  UI_AnimatedBlock* ingameBlock = nullptr;
  SceneObject* pauseButton = nullptr;  // carries Menu_PauseButtonLogic
  UIDistanceDisplay* distanceDisplay = nullptr;
  UIHeartDisplay* heartDisplay = nullptr;
  Canvas* holdButtons = nullptr;  // switch of both hold buttons: on from a run's start to the menu
  ButtonLogic* leftButton = nullptr;
  ButtonLogic* rightButton = nullptr;
  UIImage* powerupImage = nullptr;
  UIImage* powerupImage2 = nullptr;
  Transform* skinPanel = nullptr;  // the carousel's container (filled by the carousel)
  UIText* skinCurrency = nullptr;
  SmoothCounterLogic* skinCurrencySCL = nullptr;
  UIText* skinAmount = nullptr;
  UIText* skinRunDistance = nullptr;
  SceneObject* skinBackButton = nullptr;
  SceneObject* skinSelectCheckmark = nullptr;
  Transform* worldCanvas = nullptr;          // labels that live in the scene
  const ObjectTemplate* StatText = nullptr;  // a statistic label of the world canvas
  // [Floating texts] (UIManager_FloatingTexts.cpp)
  const ObjectTemplate* TextOutline = nullptr;           // an outlined world text
  const ObjectTemplate* TextFollower = nullptr;          // a world text with a UILogic
  const ObjectTemplate* NextSkinUnlockObject = nullptr;  // a UI_SkinUnlockIngame badge
  std::vector<stat> statList;  // the statistics under the menu terrain, in turn
  int currentStatIndex = 0;
  // [Menu buttons and carousel]
  Menu_PowerupButtonLogic* powerupButtonRoller = nullptr;
  Menu_SkinButtonLogic* skinButtonLogic = nullptr;
  Menu_SkinCarousel* skinCarousel = nullptr;           // on skinPanel
  const ObjectTemplate* skinObjectTemplate = nullptr;  // one Menu_SkinSelectButton
  AnimationCurve sideBlockAnimationCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  // An outlined exclamation under the main runner; fades in and out in real
  // time (s), holds in game time (s).
  void SpawnActionText(const std::string& text, float time_fadeIn, float time_hold,
                       float time_fadeOut);
  // A line that follows `followObject` at `offset` (world units); none for none.
  void SpawnFollowerText(SceneObject* followObject, const std::string& text, Vec3 offset,
                         float time_fadeIn, float time_hold, float time_fadeOut);
  SceneObject* SpawnTextOutline(const std::string& text, float textSize, Color textColor,
                                Color outlineColor, Vec3 pos);
  SceneObject* SpawnTextFollower(SceneObject* followObject, const std::string& text, float textSize,
                                 Color textColor, Vec3 offset);
  static void setAlpha(UIText* textInstance, UIText* outlineInstance, float alpha);
  // A statistic row under a menu pattern just laid (its scene object).
  void BlockManagerSpawnedMenuBlock(SceneObject* bpMenu);
  // The badge of the next distance skin over the main runner.
  void SpawnNextSkinUnlock();

  bool InSkinPanel() const { return inSkinPanel; }
  // Whether the menu hides a statistic row's lines (screen pixels, y up) from
  // the last layout: they cross a side panel or the powerup's texts, or leave
  // the safe area.
  bool MenuCovers(const UIRect& lines) const;
  // The world canvas of the live manager, or the level root without one.
  static Transform* WorldCanvas();

  // [Director calls]
  void EnterMenu();
  void StartGame();
  void EnterGame();
  void EndGame();

  // [Scene buttons]
  void PressSkinButton();
  void PressSkinReturnButton();
  void PressSkinConfirmButton();

  void ShowMenu();
  void HideMenu(bool hideStartGameText, bool hideTitle);
  void InitSkinPanel();
  void RefreshSkinPanel();
  void SkinLockChanged(const std::string& ID);
  void InitText();
  // The icons of the active powerup (the second only for a pair).
  void ShowPowerupIcons(const std::string& icon1, const std::string& icon2 = {});

  // MeasureText::Distance in the current language and culture, or the given ones.
  static std::string GetDistanceText(float distance, bool displayDecimal = true);
  static std::string GetDistanceText(float distance, bool displayDecimal, const TextData& texts,
                                     const Culture& culture);
  // MeasureText::Time in the current language and culture, or the given ones.
  static std::string GetTimeText(float seconds);
  static std::string GetTimeText(float seconds, const TextData& texts, const Culture& culture);

  // The texts of the current language: the text database's, or the English
  // defaults while there is none.
  static const TextData& CurrentTexts();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine actionTextLifetimeRoutine(SceneObject* obj, float time_fadeIn, float time_hold,
                                    float time_fadeOut);
  Routine DelayedInit();
  Routine DelayedShowMenu(float delay);
  Routine DelayEnterMenu();
  Routine TitleFadeRoutine(float fadeDuration, bool fadeIn);
  void SetTitleAlpha(float alpha);
  void WriteCurrency(int value);
  void CheckStartKeys(GameManager& director);
  // The skin panel's camera offset, sub-panel, carousel and highlight put back.
  void LeaveSkinPanel();
  static void SetActive(SceneObject* object, bool on);

  bool initializedSkinPanel = false;
  bool inSkinPanel = false;
  float lastDisplayValue = 0.0f;
  bool startKeyWasHeld = true;  // Space or Enter; true at first so a held key starts nothing
};

}  // namespace quobble
