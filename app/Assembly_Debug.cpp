// The debug overlay of development builds: a "DEBUG" button in the top left
// corner opens a column of switches and record buttons; the frame-rate and
// difficulty read-out sits at the top. Built in every build; it shows itself
// only when wanted (the build option or --debug) and never in a release build.

#include <string>

#include "app/SceneAssembly.h"
#include "diagnostics/DebugLogic.h"
#include "diagnostics/FPSDisplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "ui/UIAdapter.h"

namespace quobble {
namespace {

#if defined(QUOBBLE_RELEASE_BUILD)
constexpr bool kOverlayAllowed = false;
constexpr bool kOverlayByDefault = false;
#elif defined(QUOBBLE_DEBUG_OVERLAY)
constexpr bool kOverlayAllowed = true;
constexpr bool kOverlayByDefault = true;
#else
constexpr bool kOverlayAllowed = true;
constexpr bool kOverlayByDefault = false;
#endif

constexpr Color kInk{0x2b / 255.0f, 0x2d / 255.0f, 0x42 / 255.0f, 1.0f};
constexpr Color kPanel{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Vec2 kButtonSize{420.0f, 64.0f};  // canvas units
constexpr float kRowStep = 72.0f;           // canvas units between rows

RectTransform& Element(Scene& scene, const std::string& name, Transform& parent) {
  return *scene.CreateObject(name, &parent).AddComponent<RectTransform>();
}

UIText& Text(RectTransform& rt, const std::string& text, float size) {
  UIText* t = rt.Object().AddComponent<UIText>();
  t->SetText(text);
  t->fontSize = size;
  t->autoSize = true;
  t->maxSize = size;
  t->minSize = size * 0.5f;
  t->outlineColor = kInk;
  t->outlineWidth = 0.1f;
  return *t;
}

// A labelled button at `row` of the panel; returns its label.
template <typename F>
UIText& Button(Scene& scene, Transform& panel, int row, const std::string& label, F&& press,
               const void* owner) {
  RectTransform& rt = Element(scene, "Debug_" + std::to_string(row), panel);
  rt.Anchor({0.0f, 1.0f}, kButtonSize, {0.0f, -kRowStep * float(row)});
  UIImage* face = rt.Object().AddComponent<UIImage>();
  face->sprite = "ui_button";
  face->SetBorder(16.0f);
  face->borderScale = 0.5f;
  UIButton* button = rt.Object().AddComponent<UIButton>();
  button->targetGraphic = face;
  button->onClick.Subscribe(std::forward<F>(press), owner);
  RectTransform& textRt = Element(scene, "Label", rt.GetTransform());
  textRt.Stretch({0.05f, 0.0f}, {0.95f, 1.0f});
  return Text(textRt, label, 34.0f);
}

void BuildPanel(Scene& scene, Transform& safe, DebugLogic& debug) {
  RectTransform& panel = Element(scene, "DebugPanel", safe);
  panel.Anchor({0.0f, 1.0f}, {kButtonSize.x + 24.0f, kRowStep * 11.0f + 24.0f}, {20.0f, -110.0f});
  panel.Object().AddComponent<UIImage>()->color = kPanel;
  RectTransform& column = Element(scene, "Column", panel.GetTransform());
  column.Anchor({0.0f, 1.0f}, {0.0f, 0.0f}, {12.0f, -12.0f});
  Transform& c = column.GetTransform();
  DebugLogic* d = &debug;
  Button(
      scene, c, 0, "Show Log", [d] { d->ToggleLog(); }, d);
  d->button_invincible = &Button(
      scene, c, 1, "", [d] { d->ToggleInvinciblity(); }, d);
  d->button_smash = &Button(
      scene, c, 2, "", [d] { d->ToggleSmash(); }, d);
  d->button_poweruproll = &Button(
      scene, c, 3, "", [d] { d->ToggleRoll(); }, d);
  d->button_instantkill = &Button(
      scene, c, 4, "", [d] { d->ToggleInstantKill(); }, d);
  d->button_fps = &Button(
      scene, c, 5, "", [d] { d->ToggleFPS(); }, d);
  Button(
      scene, c, 6, "+10000 Medals", [d] { d->GetCoins(); }, d);
  Button(
      scene, c, 7, "+10000 m", [d] { d->GetDistance(); }, d);
  Button(
      scene, c, 8, "Hard Reset", [d] { d->HardResetData(); }, d);
  Button(
      scene, c, 9, "Soft Reset", [d] { d->SoftResetData(); }, d);
  debug.panel = &panel.Object();
}

void BuildFps(Scene& scene, Transform& safe, DebugLogic& debug) {
  RectTransform& rt = Element(scene, "FPS", safe);
  rt.Anchor({0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -20.0f});
  UIText& text = Text(rt, "", 40.0f);
  text.horizontal = UIHorizontal::Left;
  rt.Object().AddComponent<FPSDisplay>()->fpsText = &text;
  debug.fpsObject = &rt.Object();
}

}  // namespace

void AssembleDebug(Scene& scene, const Options& options, RunSummary& /*summary*/) {
  SceneObject& root = scene.CreateObject("DebugCanvas");
  root.AddComponent<Canvas>()->sortOrder = 20;  // over the launch cover
  auto* debug = root.AddComponent<DebugLogic>();
  debug->overrideDevBuild = kOverlayAllowed && (kOverlayByDefault || options.debug);
  RectTransform& safe = Element(scene, "SafeArea", root.transform);
  safe.Stretch();
  safe.Object().AddComponent<UIAdapter>();
  RectTransform& toggle = Element(scene, "DebugToggle", safe.GetTransform());
  toggle.Anchor({0.0f, 1.0f}, {200.0f, 80.0f}, {20.0f, -20.0f});
  UIImage* face = toggle.Object().AddComponent<UIImage>();
  face->color = kPanel;
  UIButton* button = toggle.Object().AddComponent<UIButton>();
  button->targetGraphic = face;
  button->onClick.Subscribe([debug] { debug->ToggleDebugPanel(); }, debug);
  RectTransform& label = Element(scene, "Label", toggle.GetTransform());
  label.Stretch();
  Text(label, "DEBUG", 40.0f);
  BuildPanel(scene, safe.GetTransform(), *debug);
  BuildFps(scene, safe.GetTransform(), *debug);
}

}  // namespace quobble
