// The game's screens: the event system that routes pointers and keys, the
// screen-space canvas (title, start prompt, menu blocks, skin panel, HUD, hold
// buttons, pause), the world-space canvas of the scene's labels and the
// launch cover. Positions and sizes are canvas units of the reference size
// 2436×1125; everything sits inside a panel fitted to the safe area.

#include <string>

#include "app/SceneAssembly.h"
#include "app/UiParts.h"
#include "core/GameManager.h"
#include "localization/MultilanguageAdapter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImmediate.h"
#include "platform/ui/UIText.h"
#include "terrain/BlockPattern_Start.h"
#include "ui/ButtonAnimator.h"
#include "ui/ButtonLogic.h"
#include "ui/ImageColorLogic.h"
#include "ui/Menu_PauseButtonLogic.h"
#include "ui/SmoothCounterLogic.h"
#include "ui/TextColorLogic.h"
#include "ui/UIAdapter.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UIHeartDisplay.h"
#include "ui/UIHeartLogic.h"
#include "ui/UILogic.h"
#include "ui/UIManager.h"
#include "ui/UIStateAnimator.h"
#include "ui/UITurnScreenLogic.h"
#include "ui/UI_AnimatedBlock.h"
#include "ui/UI_MenuFader.h"

namespace quobble {
namespace {

using namespace ui_parts;

constexpr int kHeartSlots = 6;    // 3 hearts and up to 3 bonus hearts
constexpr float kMargin = 40.0f;  // canvas units from the safe area's edges
constexpr float kLine = 1.2f;     // em, the height of a text's line

UIImage& AddImage(RectTransform& rt, const std::string& sprite, float border = 0.0f) {
  UIImage* image = rt.Object().AddComponent<UIImage>();
  image->sprite = sprite;
  image->SetBorder(border);
  image->borderScale = 1.0f;
  return *image;
}

// A nested canvas switch and a slide on a block.
UI_AnimatedBlock& MakeBlock(RectTransform& rt, UI_AnimatedBlock::hiddenDir dir, bool startHidden) {
  rt.Object().AddComponent<Canvas>();
  UI_AnimatedBlock* block = rt.Object().AddComponent<UI_AnimatedBlock>();
  block->hideDirection = dir;
  block->startHidden = startHidden;
  return *block;
}

UIButton& MakeButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                     Vec2 position, float size, const std::string& icon) {
  RectTransform& rt = Element(scene, name, parent);
  rt.Anchor(anchor, {size, size}, position);
  UIImage& face = AddImage(rt, "ui_button_round");
  RectTransform& iconRt = Element(scene, "Icon", rt.GetTransform());
  iconRt.Stretch({0.2f, 0.2f}, {0.8f, 0.8f});
  AddImage(iconRt, icon).raycastTarget = false;
  UIButton* button = rt.Object().AddComponent<UIButton>();
  button->targetGraphic = &face;
  rt.Object().AddComponent<ButtonAnimator>();
  return *button;
}

struct Screens {
  Transform* safe = nullptr;
  UIManager* ui = nullptr;
};

void BuildTitle(Scene& scene, Screens& s) {
  RectTransform& title = Element(scene, "Title", *s.safe);
  title.Anchor({0.5f, 0.72f}, {1150.0f, 330.0f});
  UIImage& badge = AddImage(Element(scene, "Badge", title.GetTransform()), "title_badge");
  badge.Rect()->Stretch();
  RectTransform& shadowRt = Element(scene, "Shadow", title.GetTransform());
  shadowRt.Stretch({0.05f, 0.08f}, {0.95f, 0.92f});
  shadowRt.SetAnchoredPosition({10.0f, -12.0f});
  // The logo keeps the display font in every language.
  UIText& shadow = AddText(shadowRt, "QUOBBLE", 230.0f, UIHorizontal::Center, false);
  shadow.color = kInk;
  RectTransform& mainRt = Element(scene, "Main", title.GetTransform());
  mainRt.Stretch({0.05f, 0.08f}, {0.95f, 0.92f});
  UIText& main = AddText(mainRt, "QUOBBLE", 230.0f, UIHorizontal::Center, false);
  s.ui->TitleObject = &title.Object();
  s.ui->titleText_main = &main;
  s.ui->titleText_x = &shadow;
  s.ui->titleRedImage = &badge;
}

void BuildPrompts(Scene& scene, Screens& s) {
  RectTransform& start = Element(scene, "StartGameText", *s.safe);
  start.Anchor({0.5f, 0.36f}, {1400.0f, 150.0f});
  UIText& startText = AddText(start, "TAP TO START", 120.0f);
  startText.color = kSand;
  TextColorLogic* startLogic = start.Object().AddComponent<TextColorLogic>();
  startLogic->pulse = true;
  startLogic->pulseRate = 0.6f;
  s.ui->StartGameText = startLogic;

  RectTransform& go = Element(scene, "GoText", *s.safe, false);
  go.Anchor({0.5f, 0.55f}, {900.0f, 260.0f});
  AddText(go, "GO!", 220.0f).color = kSand;
  s.ui->GoText = go.Object().AddComponent<TextColorLogic>();
}

void BuildMenuBlocks(Scene& scene, Screens& s) {
  RectTransform& left = Element(scene, "LeftBlock", *s.safe);
  left.Anchor({0.0f, 0.5f}, {260.0f, 560.0f}, {kMargin, -60.0f});
  AddImage(left, "ui_panel", 24.0f);
  s.ui->LeftBlock = &left.Object();
  s.ui->leftBlock = &MakeBlock(left, UI_AnimatedBlock::hiddenDir::left, false);
  UIButton& skins = MakeButton(scene, "SkinButton", left.GetTransform(), {0.5f, 0.5f},
                               {0.0f, 110.0f}, 190.0f, "icon_skins");
  skins.onClick.Subscribe([ui = s.ui] { ui->PressSkinButton(); }, s.ui);
  // Its Menu_PowerupButtonLogic, caption and texts come from the menus' assembly.
  MakeButton(scene, "PowerupButton", left.GetTransform(), {0.5f, 0.5f}, {0.0f, -120.0f}, 190.0f,
             "icon_powerup");

  RectTransform& sub = Element(scene, "LeftBlockSubPanel_Skin", *s.safe);
  sub.Anchor({0.0f, 0.5f}, {560.0f, 520.0f}, {kMargin, 0.0f});
  AddImage(sub, "ui_panel", 24.0f);
  s.ui->LeftBlockSubPanel_Skin = &sub.Object();
  s.ui->leftBlock_SubSkin = &MakeBlock(sub, UI_AnimatedBlock::hiddenDir::left, true);
  UIButton& back = MakeButton(scene, "SkinBackButton", sub.GetTransform(), {0.5f, 0.0f},
                              {0.0f, 30.0f}, 150.0f, "icon_play");
  back.onClick.Subscribe([ui = s.ui] { ui->PressSkinReturnButton(); }, s.ui);
  s.ui->skinBackButton = &back.Object();
  RectTransform& currency = Element(scene, "Currency", sub.GetTransform());
  currency.Anchor({0.5f, 1.0f}, {500.0f, 90.0f}, {0.0f, -40.0f});
  s.ui->skinCurrency = &AddText(currency, "YOU HAVE 0", 64.0f);
  s.ui->skinCurrencySCL = currency.Object().AddComponent<SmoothCounterLogic>();
  RectTransform& ran = Element(scene, "RunDistance", sub.GetTransform());
  ran.Anchor({0.5f, 1.0f}, {500.0f, 90.0f}, {0.0f, -150.0f});
  s.ui->skinRunDistance = &AddText(ran, "", 52.0f);
  s.ui->skinRunDistance->wrap = true;  // a long language takes two lines

  RectTransform& right = Element(scene, "RightBlock", *s.safe);
  right.Anchor({1.0f, 0.5f}, {260.0f, 480.0f}, {-kMargin, -60.0f});
  AddImage(right, "ui_panel", 24.0f);
  s.ui->RightBlock = &right.Object();
  s.ui->rightBlock = &MakeBlock(right, UI_AnimatedBlock::hiddenDir::right, false);
  // Their Menu_AudioButtonLogic and Menu_SettingsButtonLogic (with its panel)
  // come from the menus' assembly.
  MakeButton(scene, "AudioButton", right.GetTransform(), {0.5f, 0.5f}, {0.0f, 70.0f}, 190.0f,
             "icon_music");
  MakeButton(scene, "SettingsButton", right.GetTransform(), {0.5f, 0.5f}, {0.0f, -145.0f}, 130.0f,
             "icon_settings");
}

void BuildSkinPanel(Scene& scene, Screens& s) {
  RectTransform& panel = Element(scene, "SkinBlock", *s.safe);
  panel.Anchor({0.5f, 0.0f}, {1500.0f, 520.0f}, {120.0f, kMargin + 260.0f});
  panel.pivot = {0.5f, 0.5f};
  AddImage(panel, "ui_panel", 24.0f);
  s.ui->SkinBlock = &panel.Object();
  s.ui->skinBlock = &MakeBlock(panel, UI_AnimatedBlock::hiddenDir::down, true);
  RectTransform& amount = Element(scene, "SkinAmount", panel.GetTransform());
  amount.Anchor({0.5f, 1.0f}, {600.0f, 90.0f}, {0.0f, -70.0f});
  s.ui->skinAmount = &AddText(amount, "0/0", 64.0f);
  RectTransform& container = Element(scene, "SkinPanel", panel.GetTransform());
  container.Stretch({0.0f, 0.0f}, {1.0f, 0.75f}, 30.0f);
  s.ui->skinPanel = &container.GetTransform();
  RectTransform& check = Element(scene, "Checkmark", panel.GetTransform(), false);
  check.Anchor({0.5f, 0.5f}, {90.0f, 90.0f});
  AddImage(check, "icon_checkmark");
  s.ui->skinSelectCheckmark = &check.Object();
}

// A label of the bar `width` canvas units wide and one line of `size` high
// (a longer text shrinks to fit), its pivot at `pivot` of its own box.
UIText& BarText(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                Vec2 position, float size, float width) {
  RectTransform& rt = Element(scene, name, parent);
  rt.Anchor(anchor, {width, size * kLine}, position);
  rt.pivot = pivot;
  return AddText(rt, "", size);
}

Transform& BarPoint(Scene& scene, const std::string& name, Transform& parent, float x) {
  RectTransform& rt = Element(scene, name, parent);
  rt.Anchor({0.5f, 0.5f}, {0.0f, 0.0f}, {x, 0.0f});
  return rt.GetTransform();
}

Transform& BarMarker(Scene& scene, const std::string& name, Transform& parent,
                     const std::string& sprite) {
  RectTransform& rt = Element(scene, name, parent);
  rt.Anchor({0.5f, 0.5f}, {66.0f, 88.0f}, {0.0f, 34.0f});
  AddImage(rt, sprite);
  return rt.GetTransform();
}

// The bar sits in the top band between the hearts and the powerup icons: its
// start number clears the hearts' two rows, its end number the second powerup
// icon, on a safe area down to 2170 canvas units wide (a phone's notch in
// landscape). The live distance rides above the current marker, the best and
// skin labels hang below theirs, so no label crosses the bar's end numbers.
void BuildDistanceBar(Scene& scene, Transform& hud, Screens& s) {
  RectTransform& barRt = Element(scene, "DistanceBar", hud);
  constexpr float kWidth = 980.0f;  // canvas units, the track's length
  barRt.Anchor({0.5f, 1.0f}, {kWidth, 70.0f}, {-80.0f, -125.0f});
  barRt.Object().AddComponent<SmoothCounterLogic>();
  UIDistanceDisplay* bar = barRt.Object().AddComponent<UIDistanceDisplay>();
  Transform& t = barRt.GetTransform();
  RectTransform& track = Element(scene, "Track", t);
  track.Stretch();
  AddImage(track, "bar_track", 15.0f);
  constexpr float kHalf = kWidth * 0.5f - 40.0f;  // canvas units from the centre to a marker's end
  bar->ref_start = &BarPoint(scene, "Start", t, -kHalf);
  bar->ref_end = &BarPoint(scene, "End", t, kHalf);
  bar->mark_best = &BarMarker(scene, "MarkBest", t, "bar_marker_best");
  bar->mark_unlock = &BarMarker(scene, "MarkSkin", t, "bar_marker_skin");
  bar->mark_current = &BarMarker(scene, "MarkCurrent", t, "bar_marker_current");
  // Over the markers: the best marker's copy that bursts when the record falls.
  Transform& burst = BarMarker(scene, "BurstBest", t, "bar_marker_best");
  bar->burst_best = burst.Owner().AddComponent<ImageColorLogic>();
  burst.Owner().SetActive(false);
  // The end numbers beside the bar's ends, aligned away from it.
  bar->dist_start =
      &BarText(scene, "DistStart", t, {0.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, 48.0f, 130.0f);
  bar->dist_start->horizontal = UIHorizontal::Right;
  bar->dist_end =
      &BarText(scene, "DistEnd", t, {1.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, 48.0f, 160.0f);
  bar->dist_end->horizontal = UIHorizontal::Left;
  constexpr Vec2 kAbove{0.5f, 1.0f}, kBelow{0.5f, 0.0f};  // a marker's top and bottom
  constexpr Vec2 kGap{0.0f, 4.0f};                        // canvas units off the marker
  bar->text_current =
      &BarText(scene, "Current", *bar->mark_current, kAbove, kBelow, kGap, 56.0f, 220.0f);
  bar->dist_current =
      &BarText(scene, "DistCurrent", t, kBelow, kAbove, {0.0f, -45.0f}, 56.0f, 220.0f);
  constexpr float kLabel = 40.0f;  // canvas units per em of the marker labels
  const Vec2 second{0.0f, -kGap.y - kLabel * kLine};
  bar->text_best =
      &BarText(scene, "BestLabel", *bar->mark_best, kBelow, kAbove, -kGap, kLabel, 240.0f);
  bar->dist_best =
      &BarText(scene, "DistBest", *bar->mark_best, kBelow, kAbove, second, kLabel, 200.0f);
  bar->text_skin =
      &BarText(scene, "SkinLabel", *bar->mark_unlock, kBelow, kAbove, -kGap, kLabel, 240.0f);
  bar->dist_skin =
      &BarText(scene, "DistSkin", *bar->mark_unlock, kBelow, kAbove, second, kLabel, 200.0f);
  bar->text_best->color = kSand;
  bar->flag_showSkinDist = false;
  bar->flag_showCurrentText = true;
  s.ui->distanceDisplay = bar;
}

UIStateAnimator::State Clip(AnimationCurve scale) { return {std::move(scale), {}}; }

void BuildHearts(Scene& scene, Transform& hud, Screens& s) {
  RectTransform& row = Element(scene, "Hearts", hud);
  constexpr float kSlot = 105.0f;  // canvas units per heart
  constexpr int kColumns = 3;      // hearts to a row: three normal ones, bonus ones below
  constexpr int kRows = (kHeartSlots + kColumns - 1) / kColumns;
  row.Anchor({0.0f, 1.0f}, {kSlot * kColumns, kSlot * kRows}, {kMargin, -kMargin});
  for (int i = 0; i < kHeartSlots; ++i) {
    RectTransform& slot = Element(scene, "Heart" + std::to_string(i), row.GetTransform());
    const Vec2 cell{float(i % kColumns) + 0.5f, float(i / kColumns) + 0.5f};
    slot.Anchor({0.0f, 1.0f}, {kSlot - 10.0f, kSlot - 10.0f}, {kSlot * cell.x, -kSlot * cell.y});
    slot.pivot = {0.5f, 0.5f};
    UIImage& back = AddImage(slot, "heart_empty");
    RectTransform& foreRt = Element(scene, "Full", slot.GetTransform());
    foreRt.Stretch();
    UIImage& fore = AddImage(foreRt, "heart_full");
    UIStateAnimator* animator = slot.Object().AddComponent<UIStateAnimator>();
    animator->states["IdleHeart"] = Clip(AnimationCurve{{0.0f, 1.0f}});
    animator->states["Popup"] = Clip(AnimationCurve{{0.0f, 0.2f}, {0.18f, 1.25f}, {0.32f, 1.0f}});
    animator->states["LoseHeart"] =
        Clip(AnimationCurve{{0.0f, 1.35f}, {0.12f, 0.8f}, {0.3f, 1.0f}});
    UIHeartLogic* logic = slot.Object().AddComponent<UIHeartLogic>();
    logic->backImage = &back;
    logic->foreImage = &fore;
  }
  UIHeartDisplay* display = row.Object().AddComponent<UIHeartDisplay>();
  s.ui->heartDisplay = display;
}

ButtonLogic& BuildHoldButton(Scene& scene, Transform& parent, bool left) {
  RectTransform& area = Element(scene, left ? "LeftHold" : "RightHold", parent);
  area.Stretch({left ? 0.0f : 0.5f, 0.0f}, {left ? 0.5f : 1.0f, 1.0f});
  const Vec2 corner{left ? 0.0f : 1.0f, 0.0f};
  const float side = left ? 1.0f : -1.0f;
  RectTransform& picture = Element(scene, "Picture", area.GetTransform());
  picture.Anchor(corner, {230.0f, 230.0f}, {side * kMargin, kMargin});
  UIImage& image = AddImage(picture, left ? "prompt_left" : "prompt_right");
  RectTransform& label = Element(scene, "Text", area.GetTransform());
  label.Anchor(corner, {1000.0f, 90.0f}, {side * kMargin, kMargin + 250.0f});
  AddText(label, "", 64.0f, left ? UIHorizontal::Left : UIHorizontal::Right);
  UIButton* button = area.Object().AddComponent<UIButton>();
  button->targetGraphic = &image;
  ButtonLogic* logic = area.Object().AddComponent<ButtonLogic>();
  logic->btType = left ? buttonType::decelerate : buttonType::accelerate;
  logic->myImage = &image;
  return *logic;
}

// While paused a dimmed full-screen control resumes at a tap anywhere.
void BuildPause(Scene& scene, Transform& hud, Screens& s) {
  RectTransform& tap = Element(scene, "TapAnywhere", *s.safe, false);
  tap.Stretch();
  UIImage& dim = AddImage(tap, "ui_fill");
  dim.color = {kInk.r, kInk.g, kInk.b, 0.45f};
  tap.Object().AddComponent<UIButton>()->targetGraphic = &dim;
  RectTransform& panel = Element(scene, "PausePanel", tap.GetTransform());
  panel.Anchor({0.5f, 0.5f}, {520.0f, 420.0f}, {0.0f, 80.0f});
  AddImage(panel, "ui_panel", 24.0f).raycastTarget = false;
  // The play sign in ink on a round sand face, as on every button.
  RectTransform& face = Element(scene, "Face", panel.GetTransform());
  face.Anchor({0.5f, 0.5f}, {260.0f, 260.0f});
  AddImage(face, "ui_button_round").raycastTarget = false;
  RectTransform& icon = Element(scene, "Play", face.GetTransform());
  icon.Stretch({0.22f, 0.2f}, {0.82f, 0.8f});
  UIImage& play = AddImage(icon, "icon_play");
  play.preserveAspect = true;
  play.raycastTarget = false;
  RectTransform& text = Element(scene, "Text", tap.GetTransform());
  text.Anchor({0.5f, 0.5f}, {1600.0f, 110.0f}, {0.0f, -230.0f});
  AddText(text, "TAP ANYWHERE TO RESUME", 90.0f).color = kSand;
  // Under the prompt, a plate of its own that ends the run.
  RectTransform& end = Element(scene, "EndRun", tap.GetTransform());
  end.Anchor({0.5f, 0.5f}, {640.0f, 140.0f}, {0.0f, -400.0f});
  UIImage& endPlate = AddImage(end, "ui_panel", 24.0f);
  RectTransform& endLabel = Element(scene, "Text", end.GetTransform());
  // A fixed box (not stretched), so that its size is known while the pause screen is hidden.
  endLabel.Anchor({0.5f, 0.5f}, {580.0f, 120.0f});
  AddText(endLabel, "END RUN", 72.0f).color = kSand;
  UIButton* endButton = end.Object().AddComponent<UIButton>();
  endButton->targetGraphic = &endPlate;
  end.Object().AddComponent<ButtonAnimator>();

  UIButton& button = MakeButton(scene, "PauseButton", hud, {1.0f, 1.0f}, {-kMargin, -kMargin},
                                150.0f, "icon_pause");
  button.keys = {Key::Escape, Key::Back};
  auto* pause = button.Object().AddComponent<Menu_PauseButtonLogic>();
  pause->tapAnywhereButton = &tap.Object();
  pause->endRunButton = endButton;
  pause->image = button.Object().transform.Children().front()->Owner().GetComponent<UIImage>();
  s.ui->pauseButton = &button.Object();
}

void BuildPowerupIcons(Scene& scene, Transform& hud, Screens& s) {
  for (int i = 0; i < 2; ++i) {
    RectTransform& rt = Element(scene, i == 0 ? "PowerupIcon" : "PowerupIcon2", hud, false);
    rt.Anchor({1.0f, 1.0f}, {130.0f, 130.0f},
              {-kMargin - 170.0f - 150.0f * float(i), -kMargin - 10.0f});
    UIImage& image = AddImage(rt, "white");
    image.preserveAspect = true;
    (i == 0 ? s.ui->powerupImage : s.ui->powerupImage2) = &image;
  }
}

void BuildHud(Scene& scene, Screens& s) {
  // The hold buttons stay on from a run's start to its end (tutorial
  // included); the rest of the HUD slides in with the run.
  RectTransform& holds = Element(scene, "HoldButtons", *s.safe);
  holds.Stretch();
  holds.Object().AddComponent<Canvas>()->SetEnabled(false);
  s.ui->leftButton = &BuildHoldButton(scene, holds.GetTransform(), true);
  s.ui->rightButton = &BuildHoldButton(scene, holds.GetTransform(), false);
  s.ui->holdButtons = holds.Object().GetComponent<Canvas>();

  RectTransform& hud = Element(scene, "IngameBlock", *s.safe);
  hud.Stretch();
  s.ui->ingameBlock = &MakeBlock(hud, UI_AnimatedBlock::hiddenDir::up, true);
  BuildDistanceBar(scene, hud.GetTransform(), s);
  BuildHearts(scene, hud.GetTransform(), s);
  BuildPowerupIcons(scene, hud.GetTransform(), s);
  BuildPause(scene, hud.GetTransform(), s);
}

// A label of `width` em.
void AddWorldLabelTemplate(Scene& scene, const char* name, float size, float width, Color color) {
  scene.AddTemplate(ObjectTemplate(name, [size, width, color](SceneObject& root) {
    RectTransform* rt = root.AddComponent<RectTransform>();
    // Wide enough for the text in most languages; a longer one shrinks to fit.
    rt->sizeDelta = {size * width, size * 1.3f};
    UIText& text = AddText(*rt, "", size);
    text.color = color;
    root.AddComponent<UILogic>();
  }));
}

void BuildWorldCanvas(Scene& scene, Screens& s) {
  SceneObject& world = scene.CreateObject("WorldCanvas");
  Canvas* canvas = world.AddComponent<Canvas>();
  canvas->renderMode = CanvasMode::WorldSpace;
  canvas->unitsPerWorld = 100.0f;
  s.ui->worldCanvas = &world.transform;
  // Labels of the start pattern ("3", "2", "1": about a block high) and the tutorial hint.
  AddWorldLabelTemplate(scene, BlockPattern_Start::kCountdownTemplate, 110.0f, 1.5f, kPaper);
  AddWorldLabelTemplate(scene, BlockPattern_Start::kHintTemplate, 60.0f, 9.0f, kSand);
}

void BuildFader(Scene& scene) {
  SceneObject& top = scene.CreateObject("CoverCanvas");
  top.AddComponent<Canvas>()->sortOrder = 10;
  RectTransform& cover = Element(scene, "MenuFader", top.transform);
  cover.Stretch();
  AddImage(cover, "ui_fill").raycastTarget = false;
  UI_MenuFader* fader = cover.Object().AddComponent<UI_MenuFader>();
  fader->holdDuration = 0.15f;
  fader->fadeInDuration = 0.35f;
}

// The cover asking for a landscape view, over everything, the launch fade
// included: a run started at once (a start option, a replayed script) stands
// still behind the cover, and so would a fade under it, leaving the screen
// black. Its canvas has an upright reference size (1125×2436), so that on a
// screen taller than wide it is laid out as the rest is on a wide one.
void BuildTurnScreen(Scene& scene, const Options& options) {
  SceneObject& top = scene.CreateObject("TurnCanvas");
  Canvas* canvas = top.AddComponent<Canvas>();
  canvas->sortOrder = 11;
  canvas->referenceResolution = {Canvas::kReferenceSize.y, Canvas::kReferenceSize.x};
  auto* logic = top.AddComponent<UITurnScreenLogic>();
  // A session replayed from its input script waits behind it as the player's did.
  logic->shownToPlayer = !options.headless || !options.inputScript.empty();
  RectTransform& cover = Element(scene, "TurnScreen", top.transform, false);
  cover.Stretch();
  UIImage& fill = AddImage(cover, "ui_fill");
  fill.color = kInk;
  // The cover takes every press, so nothing under it is touched.
  cover.Object().AddComponent<UIButton>()->targetGraphic = &fill;
  logic->cover = &cover.Object();
  RectTransform& picture = Element(scene, "Picture", cover.GetTransform());
  picture.Anchor({0.5f, 0.5f}, {760.0f, 760.0f}, {0.0f, 260.0f});
  UIImage& phone = AddImage(picture, "turn_phone");
  phone.preserveAspect = true;
  phone.raycastTarget = false;
  RectTransform& line = Element(scene, "Text", cover.GetTransform());
  line.Anchor({0.5f, 0.5f}, {1000.0f, 280.0f}, {0.0f, -330.0f});
  logic->text = &AddText(line, "", 96.0f);
  logic->text->color = kSand;
}

}  // namespace

// The event system comes first so that the buttons hear of their pointers
// before anything reads them in the same frame.
void AssembleUIInput(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  SceneObject& events = scene.CreateObject("UIEventSystem");
  UIEventSystem* system = events.AddComponent<UIEventSystem>();
  events.AddComponent<UIImmediate>();
  // In the menu a tap on no button starts a run, as Space and Enter do; not
  // while the skin panel is open, which closes by its back button only.
  system->onTapNothing.Subscribe([](int) {
    if (const UIManager* ui = UIManager::Instance(); ui && ui->InSkinPanel()) return;
    if (GameManager* director = GameManager::Instance()) director->StartGame();
  });
}

void AssembleUI(Scene& scene, const Options& options, RunSummary& summary) {
  SceneObject& root = scene.CreateObject("ScreenCanvas");
  root.AddComponent<Canvas>();
  Screens s;
  s.ui = root.AddComponent<UIManager>();
  RectTransform& safe = Element(scene, "SafeArea", root.transform);
  safe.Stretch();
  safe.Object().AddComponent<UIAdapter>();
  s.safe = &safe.GetTransform();
  BuildTitle(scene, s);
  BuildMenuBlocks(scene, s);
  BuildSkinPanel(scene, s);
  BuildHud(scene, s);
  BuildPrompts(scene, s);
  BuildWorldCanvas(scene, s);
  BuildFader(scene);
  BuildTurnScreen(scene, options);
  summary.Add("ui_elements", [&scene] { return scene.CountOf<RectTransform>(); });
}

}  // namespace quobble
