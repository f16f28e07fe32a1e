#include "app/TextReport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/RunSummary.h"
#include "localization/SystemLanguage.h"
#include "localization/TextDatabase.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "terrain/BlockPattern_Start.h"
#include "ui/ButtonLogic.h"
#include "ui/Menu_LanguageButtonLogic.h"
#include "ui/Menu_PauseButtonLogic.h"
#include "ui/Menu_PowerupButtonLogic.h"
#include "ui/Menu_RecordTransferLogic.h"
#include "ui/Menu_SettingsButtonLogic.h"
#include "ui/Menu_SkinSelectButton.h"
#include "ui/TextColorLogic.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UIManager.h"
#include "ui/UITurnScreenLogic.h"
#include "ui/UI_SkinUnlockIngame.h"

namespace quobble {
namespace {

constexpr float kLineHeight = 1.2f;  // em: the UI text's line, as it sizes itself by height

// Where a key is shown: the display found in the built scene (nullptr when
// the scene lacks it), and how a shown text reads (formats filled).
struct Shown {
  const char* key;
  std::function<UIText*(Scene&)> display;
  std::function<std::string(const std::string&)> fill;
};

std::string AsIs(const std::string& text) { return text; }

// `text` with every `placeholder` replaced by `value`.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

// The placeholders of a text with wide sample values.
std::string Sample(const std::string& text) {
  std::string out = text;
  for (const auto& [placeholder, value] :
       {std::pair{"{0}", "99,999"}, std::pair{"{0:D2}", "00"}, std::pair{"{1:D2}", "00"},
        std::pair{"{2:D2}", "00"}, std::pair{"{3:D2}", "00"}})
    out = Replaced(out, placeholder, value);
  return out;
}

// A format whose {0} is `value`.
std::string Filled(const std::string& text, const char* value) {
  return Replaced(text, "{0}", value);
}

SceneObject* SpawnedObject(Scene& scene, const char* templateName) {
  const ObjectTemplate* recipe = scene.FindTemplate(templateName);
  if (!recipe) return nullptr;
  return &scene.Instantiate(*recipe, {}, 0.0f, UIManager::WorldCanvas());
}

UIText* Spawned(Scene& scene, const char* templateName) {
  SceneObject* object = SpawnedObject(scene, templateName);
  return object ? object->GetComponent<UIText>() : nullptr;
}

// The "NEXT" of a next-skin badge spawned over the runner.
UIText* NextSkinText(Scene& scene) {
  SceneObject* object = SpawnedObject(scene, "NextSkinUnlockObject");
  const UI_SkinUnlockIngame* badge = object ? object->GetComponent<UI_SkinUnlockIngame>() : nullptr;
  return badge ? badge->text_next : nullptr;
}

// The status line of the carousel's first card, the carousel built as the
// screens' delayed set-up builds it in the first frames.
UIText* CardText(Scene& scene) {
  if (UIManager* ui = UIManager::Instance()) ui->InitSkinPanel();
  const Menu_SkinSelectButton* card = scene.FindFirst<Menu_SkinSelectButton>();
  return card ? card->text_text : nullptr;
}

UIText* HoldLabel(Scene& scene, bool accelerate) {
  for (const auto& object : scene.Objects())
    if (const ButtonLogic* button = object->GetComponent<ButtonLogic>())
      if ((button->btType == buttonType::accelerate) == accelerate) return button->myText;
  return nullptr;
}

UIText* DistanceText(Scene& scene, UIText* UIDistanceDisplay::*which) {
  const UIDistanceDisplay* display = scene.FindFirst<UIDistanceDisplay>();
  return display ? display->*which : nullptr;
}

UIText* ManagerText(TextColorLogic* UIManager::*which) {
  UIManager* ui = UIManager::Instance();
  TextColorLogic* logic = ui ? ui->*which : nullptr;
  return logic ? logic->myText() : nullptr;
}

// A label of the settings panel (its toggles, its record transfer).
template <typename Logic>
UIText* SettingsText(UIText* Logic::*label) {
  const Logic* logic = Logic::Instance();
  return logic ? logic->*label : nullptr;
}

UIText* ResumeText() {
  const Menu_PauseButtonLogic* pause = Menu_PauseButtonLogic::Instance();
  SceneObject* button = pause ? pause->tapAnywhereButton : nullptr;
  return button ? button->GetComponentInChildren<UIText>(true) : nullptr;
}

UIText* EndRunText() {
  const Menu_PauseButtonLogic* pause = Menu_PauseButtonLogic::Instance();
  return pause && pause->endRunButton
             ? pause->endRunButton->Object().GetComponentInChildren<UIText>(true)
             : nullptr;
}

UIText* LanguageText() {
  const Menu_LanguageButtonLogic* language = Menu_LanguageButtonLogic::Instance();
  return language ? language->nameText : nullptr;
}

UIText* TurnText() {
  const UITurnScreenLogic* turn = UITurnScreenLogic::Instance();
  return turn ? turn->text : nullptr;
}

UIText* PowText() {
  const Menu_PowerupButtonLogic* powerup = Menu_PowerupButtonLogic::Instance();
  return powerup ? powerup->powText : nullptr;
}

std::vector<Shown> ShownTexts() {
  const auto title = [](Scene&) {
    return UIManager::Instance() ? UIManager::Instance()->titleText_main : nullptr;
  };
  const auto currency = [](Scene&) {
    return UIManager::Instance() ? UIManager::Instance()->skinCurrency : nullptr;
  };
  const auto countdown = [](Scene& s) {
    return Spawned(s, BlockPattern_Start::kCountdownTemplate);
  };
  const auto hint = [](Scene& s) { return Spawned(s, BlockPattern_Start::kHintTemplate); };
  const auto stat = [](Scene& s) { return Spawned(s, "StatText"); };
  // A long run's distance, as the post-game stretch and the stat rows show it.
  const auto postgame = [](const std::string& t) { return t + ":" + "1,234.5km"; };
  const auto row = [](const std::string& t) { return t + ": " + "1,234.5km"; };
  const auto ran = [](const std::string& t) { return Filled(t, "1,234.5km"); };
  const auto ranDisplay = [](Scene&) {
    return UIManager::Instance() ? UIManager::Instance()->skinRunDistance : nullptr;
  };
  return {
      {"start3", countdown, AsIs},
      {"start2", countdown, AsIs},
      {"start1", countdown, AsIs},
      {"tutorialHide", hint, AsIs},
      {"titleMain", title, AsIs},
      {"tapToStart", [](Scene&) { return ManagerText(&UIManager::StartGameText); }, AsIs},
      {"startGameGo", [](Scene&) { return ManagerText(&UIManager::GoText); }, AsIs},
      {"holdLeft", [](Scene& s) { return HoldLabel(s, false); }, AsIs},
      {"holdStop", [](Scene& s) { return HoldLabel(s, false); }, AsIs},
      {"holdRight", [](Scene& s) { return HoldLabel(s, true); }, AsIs},
      {"skin_currentCurrency", currency, Sample},
      {"stat_current_dist", stat, postgame},
      {"stat_current_time", stat, postgame},
      {"stat_coin_total", stat, row},
      {"stat_coin_most", stat, row},
      {"stat_runs", stat, row},
      {"stat_dist_total", stat, row},
      {"stat_dist_totalIngame", stat, row},
      {"stat_dist_totalDrop", stat, row},
      {"stat_dist_totalClimbed", stat, row},
      {"stat_dist_farthest", stat, row},
      {"stat_time_total", stat, row},
      {"stat_time_longest", stat, row},
      {"stat_death_count", stat, row},
      {"stat_closecall_count", stat, row},
      {"stat_crushavoid_count", stat, row},
      {"stat_average_coin", stat, row},
      {"stat_average_dist", stat, row},
      {"stat_average_time", stat, row},
      {"distanceDisplay_current",
       [](Scene& s) { return DistanceText(s, &UIDistanceDisplay::text_current); }, AsIs},
      {"distanceDisplay_best",
       [](Scene& s) { return DistanceText(s, &UIDistanceDisplay::text_best); }, AsIs},
      {"distanceDisplay_skin",
       [](Scene& s) { return DistanceText(s, &UIDistanceDisplay::text_skin); }, AsIs},
      {"settings_reducedMotion",
       [](Scene&) { return SettingsText(&Menu_SettingsButtonLogic::motionText); }, AsIs},
      {"settings_reducedFlashing",
       [](Scene&) { return SettingsText(&Menu_SettingsButtonLogic::flashingText); }, AsIs},
      {"settings_vibration",
       [](Scene&) { return SettingsText(&Menu_SettingsButtonLogic::vibrationText); }, AsIs},
      {"settings_exportRecord",
       [](Scene&) { return SettingsText(&Menu_RecordTransferLogic::exportText); }, AsIs},
      {"settings_importRecord",
       [](Scene&) { return SettingsText(&Menu_RecordTransferLogic::importText); }, AsIs},
      {"settings_importRefused",
       [](Scene&) { return SettingsText(&Menu_RecordTransferLogic::refusedText); }, AsIs},
      {"tapToResume", [](Scene&) { return ResumeText(); }, AsIs},
      {"pause_endRun", [](Scene&) { return EndRunText(); }, AsIs},
      {"languageName", [](Scene&) { return LanguageText(); }, AsIs},
      {"turn_phone", [](Scene&) { return TurnText(); }, AsIs},
      {"turn_window", [](Scene&) { return TurnText(); }, AsIs},
      {"powerup_pow", [](Scene&) { return PowText(); }, AsIs},
      {"alive_normal", [](Scene& s) { return Spawned(s, "TextOutline"); }, AsIs},
      {"alive_close", [](Scene& s) { return Spawned(s, "TextOutline"); }, AsIs},
      {"dead", [](Scene& s) { return Spawned(s, "TextOutline"); }, AsIs},
      {"dialogue_speedup", [](Scene& s) { return Spawned(s, "TextFollower"); }, AsIs},
      {"newBest", [](Scene& s) { return Spawned(s, "TextFollower"); }, AsIs},
      {"skin_dist", ranDisplay, ran},
      {"skin_selected", CardText, AsIs},
      {"skin_select", CardText, AsIs},
      {"skin_next", NextSkinText, AsIs},
  };
}

// The texts of a key in the loaded language: the text, or every list entry.
std::vector<std::string> TextsOf(const TextData& texts, const char* key) {
  const TextData::Field* field = TextData::Find(key);
  if (!field) return {};
  if (const auto* text = std::get_if<std::string TextData::*>(&field->member))
    return {texts.**text};
  return texts.*std::get<std::vector<std::string> TextData::*>(field->member);
}

// The box of a display: its laid-out rectangle, or its authored size.
Vec2 BoxOf(const UIText& text) {
  const RectTransform* rt = text.Rect();
  if (!rt) return {};
  const Vec2 laid = rt->rect.Size();
  return laid.x > 0.0f && laid.y > 0.0f ? laid : rt->sizeDelta;
}

struct Counts {
  int texts = 0, overflow = 0, missing = 0;
};

// Lays `shown` out as the display would: autoSize shrinks between the
// bounds to the box's width and height, a fixed size must fit as it is.
void Check(TextLayout& layout, const UIText& display, const char* language, const char* key,
           const std::string& shown, std::ostream& out, Counts& counts) {
  TextStyle style;
  style.font = display.font;
  style.pixelSize = 1.0f;
  const LaidOutText laid = layout.Layout(shown, style);
  const float outline = std::clamp(display.outlineWidth, 0.0f, 0.2f);
  const float width = laid.width + 2.0f * outline;  // em
  const Vec2 box = BoxOf(display);
  float size = display.fontSize;
  if (display.autoSize && width > 0.0f)
    size = std::clamp(box.x / width, display.minSize, display.maxSize);
  if (display.autoSize) size = std::min(size, std::max(box.y / kLineHeight, display.minSize));
  bool over =
      width * size > box.x + 0.5f || (!display.autoSize && size * kLineHeight > box.y + 0.5f);
  if (display.wrap) {
    // A wrapped display fits when its lines at its smallest size fill the box no more.
    size = display.autoSize ? display.minSize : display.fontSize;
    TextStyle wrapped = style;
    wrapped.maxWidth = box.x / size - 2.0f * outline;
    const LaidOutText lines = layout.Layout(shown, wrapped);
    over =
        (lines.width + 2.0f * outline) * size > box.x + 0.5f || lines.height * size > box.y + 0.5f;
  }
  ++counts.texts;
  char line[512];
  if (over) {
    ++counts.overflow;
    std::snprintf(line, sizeof line, "OVERFLOW %s %s \"%s\" %.0f/%.0f at size %.0f\n", language,
                  key, shown.c_str(), width * size, box.x, size);
    out << line;
  }
  if (laid.missingGlyphs > 0) {
    ++counts.missing;
    std::snprintf(line, sizeof line, "MISSING  %s %s \"%s\" %d characters without a glyph\n",
                  language, key, shown.c_str(), laid.missingGlyphs);
    out << line;
  }
}

}  // namespace

int RunTextReport(const Options& options, const char* executablePath, std::ostream& out) {
  Counts counts;
  std::set<std::string> unmeasured;  // keys whose display the scene lacks
  int languages = 0;
  const Resources content(options.contentDir.empty()
                              ? Resources::DefaultContentFolder(executablePath)
                              : std::filesystem::path(options.contentDir));
  FontLibrary fonts(content);
  TextLayout layout(fonts);
  const std::vector<Shown> shown = ShownTexts();
  for (int i = 0; i < kSystemLanguageCount; ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    if (language == SystemLanguage::Unknown) continue;
    const std::string name(SystemLanguageName(language));
    Options settings = options;
    settings.headless = true;
    settings.language = name;
    LogCapture quiet;  // the scene's own log lines are not the report's
    Scene scene;
    scene.textLayout = &layout;
    RunSummary summary;
    PrepareScene(scene, settings, executablePath, summary);
    std::vector<std::pair<const Shown*, UIText*>> displays;
    for (const Shown& entry : shown) displays.emplace_back(&entry, entry.display(scene));
    scene.Frame(1.0f / 60.0f);  // the adapters apply the language's font and size
    std::vector<Canvas*> canvases;
    Canvas::LayoutAll(scene, UIScreen{}, canvases);  // the reference screen
    const TextData& texts = TextDatabase::CurrentTexts();
    for (const auto& [entry, display] : displays) {
      if (!display) {
        unmeasured.insert(entry->key);
        continue;
      }
      for (const std::string& text : TextsOf(texts, entry->key))
        Check(layout, *display, name.c_str(), entry->key, entry->fill(text), out, counts);
    }
    scene.Clear();
    ++languages;
  }
  for (const std::string& key : unmeasured)
    out << "NO BOX   " << key << ": the scene has no display of it\n";
  out << counts.texts << " texts in " << languages << " languages: " << counts.overflow
      << " overflow, " << counts.missing << " missing glyphs\n";
  return counts.overflow > 0 || counts.missing > 0 || !unmeasured.empty() ? 1 : 0;
}

}  // namespace quobble
