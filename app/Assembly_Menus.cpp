// The menu's buttons (music, settings and its panel, powerup, skin preview), the skin carousel and
// its button, and the world's floating texts: the outlined exclamation, the
// follower line, the next-skin badge and the statistics under the menu
// terrain. Canvas units as the screens use them (reference 2436×1125); world
// texts draw 100 canvas units per world unit, scaled by their template.

#include <string>

#include "app/SceneAssembly.h"
#include "app/UiParts.h"
#include "localization/MultilanguageAdapter.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIClip.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "skins/SkinManager.h"
#include "ui/ButtonAnimator.h"
#include "ui/Menu_AudioButtonLogic.h"
#include "ui/Menu_LanguageButtonLogic.h"
#include "ui/Menu_PowerupButtonLogic.h"
#include "ui/Menu_PowerupTextFit.h"
#include "ui/Menu_RecordTransferLogic.h"
#include "ui/Menu_SettingsButtonLogic.h"
#include "ui/Menu_SkinButtonLogic.h"
#include "ui/Menu_SkinCarousel.h"
#include "ui/Menu_SkinPanelFit.h"
#include "ui/Menu_SkinSelectButton.h"
#include "ui/TextColorLogic.h"
#include "ui/UIAdapter.h"
#include "ui/UILogic.h"
#include "ui/UIManager.h"
#include "ui/UISpriteShine.h"
#include "ui/UI_SkinUnlockIngame.h"

namespace quobble {
namespace {

using namespace ui_parts;

constexpr float kCardBorder = 14.0f;     // canvas units: the frame of a skin's card
constexpr float kWorldTextScale = 2.5f;  // world texts: a 20-unit font is half a block high

SceneObject* FindNamed(Scene& scene, const std::string& name) {
  for (const auto& object : scene.Objects())
    if (object->Name() == name) return object.get();
  return nullptr;
}

UIImage& AddImage(RectTransform& rt, const std::string& sprite, bool hit = false) {
  UIImage* image = rt.Object().AddComponent<UIImage>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = hit;
  return *image;
}

UIImage* IconOf(SceneObject* button) {
  if (!button || button->transform.Children().empty()) return nullptr;
  return button->transform.Children().front()->Owner().GetComponent<UIImage>();
}

// [Menu buttons]

void BuildAudioButton(Scene& scene) {
  SceneObject* button = FindNamed(scene, "AudioButton");
  if (!button) return;
  auto* logic = button->AddComponent<Menu_AudioButtonLogic>();
  logic->image = IconOf(button);
}

// A round button with an icon, pressed with the button's motion and sound.
UIButton& RoundButton(Scene& scene, const std::string& name, Transform& parent,
                      const std::string& icon) {
  RectTransform& rt = Element(scene, name, parent);
  UIImage& face = AddImage(rt, "ui_button_round");
  RectTransform& iconRt = Element(scene, "Icon", rt.GetTransform());
  iconRt.Stretch({0.2f, 0.2f}, {0.8f, 0.8f});
  AddImage(iconRt, icon);
  UIButton* button = rt.Object().AddComponent<UIButton>();
  button->targetGraphic = &face;
  rt.Object().AddComponent<ButtonAnimator>();
  return *button;
}

// One row of the settings panel: the whole row is the toggle; its round box
// shows the checkmark while the setting is on, its label names the setting.
UIButton& SettingsToggle(Scene& scene, const std::string& name, RectTransform& panel, float y,
                         SceneObject*& check, UIText*& label) {
  RectTransform& row = Element(scene, name, panel.GetTransform());
  row.Anchor({0.5f, 0.5f}, {980.0f, 150.0f}, {0.0f, y});
  RectTransform& box = Element(scene, "Box", row.GetTransform());
  box.Anchor({0.0f, 0.5f}, {130.0f, 130.0f}, {10.0f, 0.0f});
  UIImage& face = AddImage(box, "ui_button_round");
  RectTransform& mark = Element(scene, "Checkmark", box.GetTransform(), false);
  mark.Stretch({0.08f, 0.08f}, {0.92f, 0.92f});
  AddImage(mark, "icon_checkmark");
  check = &mark.Object();
  RectTransform& text = Element(scene, "Label", row.GetTransform());
  // A fixed box (not stretched), so that its size is known while the panel is closed.
  text.Anchor({0.0f, 0.5f}, {800.0f, 140.0f}, {170.0f, 0.0f});
  label = &AddText(text, "", 64.0f, UIHorizontal::Left);
  text.Object().AddComponent<MultilanguageAdapter>();
  UIButton* button = row.Object().AddComponent<UIButton>();
  button->targetGraphic = &face;
  row.Object().AddComponent<ButtonAnimator>()->animatedObject = &box.GetTransform();
  return *button;
}

// The language row across the panel's top, left of the close button: the
// game's language by its own name between two arrows. The whole row steps
// forward; the arrows (and the Left and Right keys) step either way.
void LanguageRow(Scene& scene, SceneObject& settingsButton, RectTransform& panel) {
  RectTransform& row = Element(scene, "Language", panel.GetTransform());
  row.Anchor({0.5f, 0.5f}, {900.0f, 130.0f}, {-60.0f, 320.0f});
  auto* logic = settingsButton.AddComponent<Menu_LanguageButtonLogic>();
  UIButton& previous = RoundButton(scene, "Previous", row.GetTransform(), "icon_previous");
  previous.GetComponent<RectTransform>()->Anchor({0.0f, 0.5f}, {120.0f, 120.0f}, {70.0f, 0.0f});
  previous.keys = {Key::Left};
  logic->previousButton = &previous;
  UIButton& next = RoundButton(scene, "Next", row.GetTransform(), "icon_next");
  next.GetComponent<RectTransform>()->Anchor({1.0f, 0.5f}, {120.0f, 120.0f}, {-70.0f, 0.0f});
  next.keys = {Key::Right};
  logic->nextButton = &next;
  RectTransform& name = Element(scene, "Name", row.GetTransform());
  name.Anchor({0.5f, 0.5f}, {620.0f, 120.0f});
  logic->nameText = &AddText(name, "", 64.0f);
  logic->nameText->color = kSand;
  logic->rowButton = row.Object().AddComponent<UIButton>();
}

// A button of the record transfer: a plate with its label in sand.
UIButton& TransferButton(Scene& scene, const std::string& name, Transform& parent, float x,
                         UIText*& label) {
  RectTransform& rt = Element(scene, name, parent);
  rt.Anchor({0.5f, 0.5f}, {520.0f, 120.0f}, {x, 0.0f});
  UIImage& plate = AddImage(rt, "ui_panel");
  plate.preserveAspect = false;
  plate.SetBorder(24.0f);
  plate.borderScale = 0.6f;
  RectTransform& text = Element(scene, "Label", rt.GetTransform());
  text.Anchor({0.5f, 0.5f}, {480.0f, 100.0f});
  label = &AddText(text, "", 48.0f);
  label->color = kSand;
  UIButton* button = rt.Object().AddComponent<UIButton>();
  button->targetGraphic = &plate;
  rt.Object().AddComponent<ButtonAnimator>();
  return *button;
}

// The record transfer, a strip of two buttons just under the panel's plate
// (the 1100×820 panel leaves 152 canvas units below it in the safe area).
// Built on every platform (the text report measures its labels), shown only
// where the platform offers it. Its logic rides on `host`, which stays active
// while the panel opens and closes.
void BuildRecordTransfer(Scene& scene, SceneObject& host, RectTransform& panel) {
  auto* logic = host.AddComponent<Menu_RecordTransferLogic>();
  RectTransform& strip = Element(scene, "RecordTransfer", panel.GetTransform());
  strip.Anchor({0.5f, 0.0f}, {1100.0f, 120.0f}, {0.0f, -14.0f});
  strip.pivot = {0.5f, 1.0f};
  RectTransform& buttons = Element(scene, "Buttons", strip.GetTransform(), false);
  buttons.Stretch();
  logic->buttons = &buttons.Object();
  logic->exportButton =
      &TransferButton(scene, "ExportRecord", buttons.GetTransform(), -290.0f, logic->exportText);
  logic->importButton =
      &TransferButton(scene, "ImportRecord", buttons.GetTransform(), 290.0f, logic->importText);
  RectTransform& refused = Element(scene, "Refused", strip.GetTransform(), false);
  refused.Anchor({0.5f, 0.5f}, {1100.0f, 100.0f});
  logic->refusedText = &AddText(refused, "", 48.0f);
  logic->refusedText->color = kSand;
}

// The settings button opens a panel over a dimmed screen, in the middle of
// the safe area: 1100×820 canvas units, inside the safe area at every aspect
// the screens support.
void BuildSettings(Scene& scene) {
  SceneObject* button = FindNamed(scene, "SettingsButton");
  if (!button) return;
  auto* logic = button->AddComponent<Menu_SettingsButtonLogic>();
  // Its own canvas draws it over every other screen element (the title, the
  // blocks, the prompts) and under the launch cover.
  SceneObject& top = scene.CreateObject("SettingsCanvas");
  top.AddComponent<Canvas>()->sortOrder = 5;
  RectTransform& safe = Element(scene, "SafeArea", top.transform);
  safe.Stretch();
  safe.Object().AddComponent<UIAdapter>();
  RectTransform& root = Element(scene, "SettingsPanel", safe.GetTransform(), false);
  root.Stretch();
  logic->panel = &root.Object();
  // The shade reaches past the safe area to the screen's edges; a tap on it closes.
  RectTransform& shade = Element(scene, "Shade", root.GetTransform());
  shade.Stretch({0.0f, 0.0f}, {1.0f, 1.0f}, -3000.0f);
  UIImage& dim = AddImage(shade, "ui_fill");
  dim.preserveAspect = false;
  dim.color = Color{kInk.r, kInk.g, kInk.b, 0.6f};
  logic->shadeButton = shade.Object().AddComponent<UIButton>();
  RectTransform& panel = Element(scene, "Panel", shade.GetTransform());
  panel.Anchor({0.5f, 0.5f}, {1100.0f, 820.0f});
  UIImage& plate = AddImage(panel, "ui_panel");
  plate.preserveAspect = false;
  plate.SetBorder(24.0f);
  plate.borderScale = 1.0f;
  // The plate holds its own presses so that only the shade closes the panel.
  panel.Object().AddComponent<UIButton>();
  logic->motionToggle =
      &SettingsToggle(scene, "ReducedMotion", panel, 160.0f, logic->motionCheck, logic->motionText);
  logic->flashingToggle = &SettingsToggle(scene, "ReducedFlashing", panel, -50.0f,
                                          logic->flashingCheck, logic->flashingText);
  logic->vibrationToggle = &SettingsToggle(scene, "Vibration", panel, -260.0f,
                                           logic->vibrationCheck, logic->vibrationText);
  LanguageRow(scene, *button, panel);
  RectTransform& close = Element(scene, "CloseSlot", panel.GetTransform());
  close.Anchor({1.0f, 1.0f}, {0.0f, 0.0f}, {-80.0f, -80.0f});
  UIButton& closeButton = RoundButton(scene, "CloseButton", close.GetTransform(), "icon_close");
  closeButton.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {120.0f, 120.0f});
  // Escape and a gamepad's back button close the panel (the button is live only while it is open).
  closeButton.keys = {Key::Escape, Key::Back};
  logic->closeButton = &closeButton;
  BuildRecordTransfer(scene, *button, panel);
}

// A soft glint over a button's picture: light added at once, fading out over
// 0.4 s. None when the button has no picture.
UISpriteShine* AddGlint(SceneObject& button) {
  if (!button.GetComponent<UIImage>()) return nullptr;
  auto* shine = button.AddComponent<UISpriteShine>();
  shine->shiningColor = {1.0f, 0.96f, 0.85f, 0.55f};  // warm white, over the palette's sand
  shine->shiningDuration = 0.4f;
  shine->defaultParam = UISpriteShine::Param(false, true);
  return shine;
}

// The powerup's icon (a pair's two icons in their frame) on the button, the
// caption under it, and its name and description to the block's right.
void BuildPowerupButton(Scene& scene, UIManager& ui) {
  SceneObject* button = FindNamed(scene, "PowerupButton");
  if (!button) return;
  Transform& t = button->transform;
  auto* logic = button->AddComponent<Menu_PowerupButtonLogic>();
  logic->powerupImage = IconOf(button);
  RectTransform& pair = Element(scene, "DualPowerup", t, false);
  pair.Stretch({0.5f, 0.1f}, {0.95f, 0.55f});
  logic->powerupImage2 = &AddImage(pair, "icon_powerup");
  logic->dualPowerupObject = &pair.Object();
  RectTransform& frame = Element(scene, "DualFrame", t, false);
  frame.Stretch({-0.04f, -0.04f}, {1.04f, 1.04f});
  AddImage(frame, "ui_pair_frame").preserveAspect = false;
  logic->dualPowerupFrame = &frame.Object();
  RectTransform& pow = Element(scene, "Pow", t);
  pow.Anchor({0.5f, 0.0f}, {220.0f, 60.0f}, {0.0f, -10.0f});
  logic->powText = &AddText(pow, "POW", 48.0f);
  logic->powText->color = kSand;
  // The name over its description, by the button: placed each frame clear of
  // the left block and the start prompt.
  RectTransform& words = Element(scene, "PowerupText", t);
  words.Anchor({1.0f, 0.5f}, {720.0f, 160.0f});
  words.pivot = {0.0f, 0.5f};
  RectTransform& name = Element(scene, "PowerupName", words.GetTransform());
  name.Stretch({0.0f, 1.0f}, {1.0f, 1.0f});
  name.sizeDelta.y = 64.0f;
  name.pivot = {0.5f, 1.0f};
  logic->powerupNameText = &AddText(name, "", 50.0f, UIHorizontal::Left);
  logic->powerupNameText->color = kSand;
  logic->powerupNameText->minSize = UIText::kLeastReadableSize;
  RectTransform& desc = Element(scene, "PowerupDesc", words.GetTransform());
  desc.Stretch({0.0f, 0.0f}, {1.0f, 1.0f});
  desc.sizeDelta.y = -64.0f;
  desc.pivot = {0.5f, 0.0f};
  // Two lines at the readable size rather than one too small to read.
  logic->powerupDescText = &AddText(desc, "", 36.0f, UIHorizontal::Left);
  logic->powerupDescText->minSize = UIText::kLeastReadableSize;
  logic->powerupDescText->wrap = true;
  logic->powerupDescText->vertical = UIVertical::Top;
  auto* fit = words.Object().AddComponent<Menu_PowerupTextFit>();
  fit->block = button->transform.Parent()
                   ? button->transform.Parent()->Owner().GetComponent<RectTransform>()
                   : nullptr;
  fit->button = button->GetComponent<RectTransform>();
  fit->prompt = ui.StartGameText ? ui.StartGameText->GetComponent<UIText>() : nullptr;
  fit->name = logic->powerupNameText;
  fit->desc = logic->powerupDescText;
  ui.powerupButtonRoller = logic;
  if (UIButton* b = button->GetComponent<UIButton>())
    b->targetGraphic = button->GetComponent<UIImage>();
  logic->shine = AddGlint(*button);
}

// The skin button's icon gives way to the runner's skeleton striking poses in
// the skin shown; the owned count sits under it.
void BuildSkinButton(Scene& scene, UIManager& ui) {
  SceneObject* button = FindNamed(scene, "SkinButton");
  if (!button) return;
  const SkeletonDataAsset* runner = scene.FindFirst<SkeletonDataAsset>();
  UIImage* icon = IconOf(button);
  SkeletonGraphic* preview = nullptr;
  if (runner && runner->data && icon) {
    RectTransform& view = Element(scene, "Preview", button->transform);
    // The figure stands on the owned count (the circle's lowest 30 %) and its
    // tallest hat stays under the circle's top in every pose.
    view.Stretch({0.1f, 0.3f}, {0.9f, 0.95f});
    preview = view.Object().AddComponent<SkeletonGraphic>();
    preview->skeletonData = runner->data;
    preview->initialSkin = SkinManager::kDefaultSkinName;
    preview->referenceHeight = 1.12f;  // world units: the tallest skin's figure up to its hat
    icon->SetEnabled(false);
  }
  auto* logic = button->AddComponent<Menu_SkinButtonLogic>();
  logic->mySkeletonView = preview;
  logic->shine = AddGlint(*button);
  // A run, the three relieved poses, the two squeezed ones: never one twice in a row.
  logic->artList = {"run_flat_normal",
                    "pose_flat_full_full_cheer",
                    "pose_flat_full_full_phew",
                    "pose_flat_full_full_shrug",
                    "run_flat_fast",
                    "pose_flat_half_full_ducked",
                    "pose_flat_half_full_squeezed"};
  RectTransform& amount = Element(scene, "SkinAmount", button->transform);
  amount.Anchor({0.5f, 0.0f}, {220.0f, 56.0f}, {0.0f, -6.0f});
  logic->skinAmount = &AddText(amount, "", 44.0f);
  logic->changeDuration = 1.2f;
  ui.skinButtonLogic = logic;
}

// [Carousel]

// A skin's card: background, picture, lock, and the status or the price.
ObjectTemplate SkinSelectButtonTemplate() {
  return ObjectTemplate("SkinSelectButton", [](SceneObject& root) {
    Scene& scene = root.GetScene();
    RectTransform* rt = root.AddComponent<RectTransform>();
    rt->sizeDelta = {180.0f, 130.0f};
    UIImage* bg = root.AddComponent<UIImage>();
    bg->sprite = "ui_skin_select";
    bg->SetBorder(kCardBorder);
    bg->borderScale = 1.0f;
    UIButton* button = root.AddComponent<UIButton>();
    button->targetGraphic = bg;
    root.AddComponent<ButtonAnimator>();
    auto* logic = root.AddComponent<Menu_SkinSelectButton>();
    logic->bgImage = bg;
    RectTransform& picture = Element(scene, "Skin", root.transform);
    picture.Stretch({0.08f, 0.3f}, {0.92f, 0.96f});
    logic->skinImage = &AddImage(picture, "skin_base");
    RectTransform& lock = Element(scene, "Lock", root.transform, false);
    lock.Anchor({1.0f, 1.0f}, {46.0f, 46.0f}, {-6.0f, -6.0f});
    AddImage(lock, "icon_lock");
    logic->reference_lock = &lock.Object();
    // The status and the price stay inside the card's frame: they shrink to
    // fit its inner width (the whole width less the frame's border each side).
    RectTransform& status = Element(scene, "Status", root.transform);
    status.Stretch({0.0f, 0.02f}, {1.0f, 0.3f});
    status.sizeDelta.x = -2.0f * kCardBorder;
    logic->text_text = &AddText(status, "", 40.0f);
    logic->reference_text = &status.Object();
    RectTransform& price = Element(scene, "Price", root.transform, false);
    price.Stretch({0.0f, 0.02f}, {1.0f, 0.3f});
    price.sizeDelta.x = -2.0f * kCardBorder;
    RectTransform& medal = Element(scene, "Medal", price.GetTransform());
    medal.Anchor({0.0f, 0.5f}, {30.0f, 36.0f}, {0.0f, 0.0f});
    AddImage(medal, "medal");
    RectTransform& amount = Element(scene, "Amount", price.GetTransform());
    amount.Stretch({0.22f, 0.0f}, {1.0f, 1.0f});
    logic->text_currency = &AddText(amount, "", 40.0f);
    logic->reference_currency = &price.Object();
    RectTransform& check = Element(scene, "CheckSlot", root.transform);
    check.Anchor({0.0f, 1.0f}, {0.0f, 0.0f}, {16.0f, -16.0f});
    logic->checkmarkTransform = &check.GetTransform();
  });
}

// The panel grows to hold the 27 cards in three rows right of the skin
// sub-panel, or on a tall screen in five rows across its bottom.
void BuildCarousel(Scene& scene, UIManager& ui) {
  ui.skinObjectTemplate = &scene.AddTemplate(SkinSelectButtonTemplate());
  Menu_SkinPanelFit* fit = nullptr;
  if (ui.SkinBlock)
    if (RectTransform* block = ui.SkinBlock->GetComponent<RectTransform>()) {
      block->sizeDelta = {1740.0f, 600.0f};
      block->SetAnchoredPosition({300.0f, 40.0f + 300.0f});
      fit = ui.SkinBlock->AddComponent<Menu_SkinPanelFit>();
      fit->wideSize = block->sizeDelta;
      fit->widePosition = block->AnchoredPosition();
      fit->block = ui.skinBlock;
      // Two rows of cards tall enough for their labels at a readable size; the strip scrolls.
      fit->wideRows = 2;
    }
  if (!ui.skinPanel) return;
  SceneObject& container = ui.skinPanel->Owner();
  // Cards scrolled past the container's edges are cut there.
  container.AddComponent<UIClip>();
  RectTransform& strip = Element(scene, "Strip", container.transform);
  strip.Stretch();
  auto* carousel = container.AddComponent<Menu_SkinCarousel>();
  carousel->content = &strip;
  // Cards wide enough for the longest status at the readable size ("SELECIONADO").
  carousel->cellAspect = 1.6f;
  ui.skinCarousel = carousel;
  if (fit) {
    fit->carousel = carousel;
    fit->container = ui.skinPanel->Owner().GetComponent<RectTransform>();
  }
  if (ui.skinSelectCheckmark)
    if (RectTransform* check = ui.skinSelectCheckmark->GetComponent<RectTransform>())
      check->sizeDelta = {56.0f, 56.0f};
  // Confirm: the checkmark buys the highlighted card.
  if (ui.skinSelectCheckmark) {
    auto* confirm = ui.skinSelectCheckmark->AddComponent<UIButton>();
    confirm->targetGraphic = ui.skinSelectCheckmark->GetComponent<UIImage>();
    confirm->onClick.Subscribe([u = &ui] { u->PressSkinConfirmButton(); }, &ui);
  }
}

// [Floating texts]

UIText& AddWorldText(SceneObject& root, float size, Color color) {
  root.transform.SetLocalScale({kWorldTextScale, kWorldTextScale, 1.0f});
  return AddWorldLabel(root, size, color, {18.0f, 1.4f});
}

ObjectTemplate TextOutlineTemplate() {
  return ObjectTemplate("TextOutline",
                        [](SceneObject& root) { AddWorldText(root, 20.0f, kPaper); });
}

ObjectTemplate TextFollowerTemplate() {
  return ObjectTemplate("TextFollower", [](SceneObject& root) {
    // Dark words on a light speech plate over the runner.
    UIText& text = AddWorldText(root, 20.0f, kInk);
    text.outlineColor = kPaper;
    root.AddComponent<UILogic>();
  });
}

// "NEXT", the skin's picture and the distance, popping in over the runner.
ObjectTemplate NextSkinTemplate() {
  return ObjectTemplate("NextSkinUnlockObject", [](SceneObject& root) {
    Scene& scene = root.GetScene();
    // A plate wider than high, the skin's picture at its left and the two
    // labels stacked beside it, so that it stays clear of the title over the
    // runner. 360 × 130 canvas units: room for the longest "NEXT" of any
    // language at the readable size.
    root.transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    RectTransform* rt = root.AddComponent<RectTransform>();
    rt->sizeDelta = {360.0f, 130.0f};
    auto* badge = root.AddComponent<UI_SkinUnlockIngame>();
    badge->offset = {0.0f, 1.65f, 0.0f};
    badge->duration = 2.0f;
    badge->animCurve =
        AnimationCurve{{0.0f, 0.0f}, {0.12f, 1.2f}, {0.22f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}};
    RectTransform& plate = Element(scene, "Plate", root.transform);
    plate.Stretch();
    UIImage& plateImage = AddImage(plate, "ui_panel");
    plateImage.preserveAspect = false;
    plateImage.SetBorder(14.0f);
    plateImage.borderScale = 0.4f;
    RectTransform& picture = Element(scene, "Skin", root.transform);
    picture.Stretch({0.03f, 0.06f}, {0.3f, 0.94f});
    badge->skinImage = &AddImage(picture, "skin_base");
    RectTransform& next = Element(scene, "Next", root.transform);
    next.Stretch({0.3f, 0.5f}, {0.98f, 0.94f});
    badge->text_next = &AddText(next, "NEXT", 36.0f);
    badge->text_next->color = kSand;
    RectTransform& dist = Element(scene, "Distance", root.transform);
    dist.Stretch({0.3f, 0.06f}, {0.98f, 0.5f});
    badge->text_text = &AddText(dist, "", 36.0f);
  });
}

void BuildFloatingTexts(Scene& scene, UIManager& ui) {
  ui.TextOutline = &scene.AddTemplate(TextOutlineTemplate());
  ui.TextFollower = &scene.AddTemplate(TextFollowerTemplate());
  ui.NextSkinUnlockObject = &scene.AddTemplate(NextSkinTemplate());
  ui.statList = {stat::dist_farthest,   stat::runs,         stat::dist_totalIngame,
                 stat::coin_total,      stat::time_longest, stat::crushavoid_count,
                 stat::closecall_count, stat::death_count,  stat::average_dist};
}

}  // namespace

void AssembleMenus(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  BuildAudioButton(scene);
  BuildSettings(scene);
  BuildPowerupButton(scene, *ui);
  BuildSkinButton(scene, *ui);
  BuildCarousel(scene, *ui);
  BuildFloatingTexts(scene, *ui);
}

}  // namespace quobble
