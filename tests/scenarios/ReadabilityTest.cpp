// Sizes and contrast of everything a player reads, over every screen state,
// at three screen sizes and in five languages. Every text must be at least
// UIText::kLeastReadableSize per em (33 px at the 2436×1125 reference,
// scaled with the canvas), and its colour at least 4.5:1 against what lies
// behind it, 3:1 from 24 px on (the faces are all bold); an outline of 2 px
// and more may carry the contrast. Every picture on a control is at least
// 3:1 against its button. What lies behind is read from the UI tree: the
// images under the element, each sampled from its baked picture where the
// element covers it, laid over the corridor's colours.
//
// The test prints one row per offence (state, size, language, element path,
// measured value, minimum) and fails when there is any.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/render/ArtBaker.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIDump.h"
#include "platform/ui/UIText.h"
#include "terrain/BlockPattern_Start.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/Menu_AudioButtonLogic.h"
#include "ui/Menu_PauseButtonLogic.h"
#include "ui/Menu_SettingsButtonLogic.h"
#include "ui/Menu_SkinSelectButton.h"
#include "ui/UIManager.h"
#include "ui/UITurnScreenLogic.h"

namespace quobble {
namespace {

constexpr float kTextContrast = 4.5f;       // small text
constexpr float kLargeTextContrast = 3.0f;  // text of kLargeText px and more
constexpr float kLargeText = 24.0f;         // screen px per em
constexpr float kIconContrast = 3.0f;       // a picture on a control against its button
constexpr float kCarryingOutline = 2.0f;    // screen px: an outline this wide carries the contrast
constexpr float kLeastShare = 0.1f;         // of a picture's samples: a colour the eye sees
constexpr float kHeadline = 1.5f;           // times the least size: the distance and the tally
constexpr float kShownAlpha =
    0.05f;  // fainter elements are gone; colours are checked at full alpha

struct Rgb {
  float r = 0.0f, g = 0.0f, b = 0.0f;
  bool operator==(const Rgb&) const = default;
};

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(Rgb c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Contrast(Rgb a, Rgb b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Rgb Over(Rgb top, float alpha, Rgb below) {
  return {top.r * alpha + below.r * (1.0f - alpha), top.g * alpha + below.g * (1.0f - alpha),
          top.b * alpha + below.b * (1.0f - alpha)};
}

Rgb RgbOf(const nlohmann::json& c) {
  return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>()};
}

// A colour of a picture and the alpha it is drawn with.
struct Sample {
  Rgb rgb;
  float alpha = 1.0f;
};

struct Box {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // screen px from the top left
  static Box Of(const nlohmann::json& r) {
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
  }
  bool Contains(float px, float py) const {
    return px >= x && px <= x + w && py >= y && py <= y + h;
  }
};

struct Offence {
  std::string state, size, language, path, what;
  float measured = 0.0f, minimum = 0.0f;
};

// The baked pictures, painted when first asked for.
class Pictures {
 public:
  explicit Pictures(const Resources& resources)
      : palette(ArtBaker::LoadPalette(resources)),
        art(ArtBaker::ParseFolder(resources, "Art/Sprites", palette)) {}

  const Image* Find(const std::string& sprite) {
    auto baked = images.find(sprite);
    if (baked != images.end()) return &baked->second;
    const auto source = art.find(sprite);
    if (source == art.end()) return nullptr;
    return &images.emplace(sprite, source->second.Rasterize()).first->second;
  }
  // Where the image element `e` draws its picture: its rectangle, or the
  // picture's aspect fitted in it.
  Box Drawn(const nlohmann::json& e) {
    Box box = Box::Of(e["rect"]);
    const Image* image = Find(e["sprite"].get<std::string>());
    if (!image || !e.value("preserve_aspect", false) || box.h <= 0.0f) return box;
    const float aspect = float(image->Width()) / float(image->Height());
    const float w = box.w / box.h > aspect ? box.h * aspect : box.w;
    const float h = box.w / box.h > aspect ? box.h : box.w / aspect;
    return {box.x + (box.w - w) * 0.5f, box.y + (box.h - h) * 0.5f, w, h};
  }
  Rgb Named(const std::string& name) const {
    const Color c = palette.at(name);
    return {c.r, c.g, c.b};
  }

 private:
  Palette palette;
  std::map<std::string, VectorArt> art;
  std::map<std::string, Image> images;
};

// The colours that cover at least kLeastShare of the samples.
std::vector<Sample> Common(const std::vector<Sample>& samples) {
  std::vector<std::pair<Sample, int>> counts;
  for (const Sample& s : samples) {
    auto same = std::find_if(counts.begin(), counts.end(), [&](const auto& c) {
      return c.first.rgb == s.rgb && c.first.alpha == s.alpha;
    });
    if (same == counts.end())
      counts.push_back({s, 1});
    else
      ++same->second;
  }
  std::vector<Sample> out;
  for (const auto& [sample, n] : counts)
    if (float(n) >= kLeastShare * float(samples.size())) out.push_back(sample);
  return out;
}

Sample Texel(const Image& image, float u, float v, Rgb tint, float alpha) {
  const int x = std::clamp(int(u * float(image.Width())), 0, image.Width() - 1);
  const int y = std::clamp(int(v * float(image.Height())), 0, image.Height() - 1);
  const Rgba8 p = image.At(x, y);
  return {
      {tint.r * float(p.r) / 255.0f, tint.g * float(p.g) / 255.0f, tint.b * float(p.b) / 255.0f},
      alpha * float(p.a) / 255.0f};
}

class ReadabilityTest : public GameFixture {
 protected:
  struct Size {
    int width, height;  // landscape
  };
  static constexpr Size kSizes[] = {{1280, 720}, {2436, 1125}, {2960, 1440}};

  // Checks the screen as it is now at every size (turned to portrait for a
  // state that shows only there), then puts the size back.
  void Check(const std::string& state, bool portrait) {
    const Screen before = scene->screen;
    for (const Size& size : kSizes) {
      scene->screen = portrait ? Screen::Whole(size.height, size.width)
                               : Screen::Whole(size.width, size.height);
      Frames(2);  // the layouts that follow the aspect settle
      const std::string name =
          std::to_string(scene->screen.width) + "x" + std::to_string(scene->screen.height);
      CheckDump(UIDump::Build(*scene, UIScreen::From(scene->screen)), state, name);
    }
    scene->screen = before;
    Frames(2);
    ++checks;
  }

  void CheckDump(const nlohmann::json& dump, const std::string& state, const std::string& size) {
    const auto& elements = dump["elements"];
    const float least =
        UIText::kLeastReadableSize * Canvas{}.ScaleFactor(UIScreen::From(scene->screen));
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const nlohmann::json& e = elements[i];
      const std::string path = e["path"].get<std::string>();
      auto offend = [&](const char* what, float measured, float minimum) {
        offences.push_back({state, size, options.language, path, what, measured, minimum});
      };
      if (e["alpha"].get<float>() < kShownAlpha || Exempt(path) || Covered(state, path)) continue;
      if (e["kind"] == "text") {
        const float px = e["font_size"].get<float>();
        const float floor = Headline(path) ? kHeadline * least : least;
        if (px < floor - 0.01f) offend("font px", px, floor);
        const float need = px >= kLargeText ? kLargeTextContrast : kTextContrast;
        const float got = TextContrast(elements, i);
        if (got < need) offend("contrast", got, need);
      } else if (e["kind"] == "image" && OnAControl(elements, i)) {
        const float got = IconContrast(elements, i);
        if (got < kIconContrast) offend("icon contrast", got, kIconContrast);
      }
    }
  }

  // The logo's drop shadow is read with the logo, not on its own.
  static bool Exempt(const std::string& path) { return path.ends_with("/Title/Shadow"); }
  // The turn-your-phone screen is opaque: what lies under it is not seen.
  static bool Covered(const std::string& state, const std::string& path) {
    return state == "turn your phone" && !path.starts_with("TurnCanvas/");
  }
  // The run's distance and the post-game tally are larger than any other text.
  static bool Headline(const std::string& path) {
    return path.ends_with("/MarkCurrent/Current") || path.ends_with("/DistCurrent") ||
           path.find("/CollectedCounter") != std::string::npos;
  }

  // The worst contrast of the text against what lies behind it, or against
  // its outline where the outline carries it.
  float TextContrast(const nlohmann::json& elements, std::size_t i) {
    const nlohmann::json& e = elements[i];
    const Rgb ink = RgbOf(e["color"]);
    float best = 0.0f;
    if (e.contains("outline") && e["outline"]["width"].get<float>() >= kCarryingOutline)
      best = Contrast(ink, RgbOf(e["outline"]["color"]));
    float worst = 1e9f;
    for (Rgb behind : Behind(elements, i)) worst = std::min(worst, Contrast(ink, behind));
    return std::max(best, worst);
  }

  // The best of the picture's seen colours against the button where it
  // lies on it: each colour of the picture paired with what is behind the
  // same point.
  float IconContrast(const nlohmann::json& elements, std::size_t i) {
    const nlohmann::json& e = elements[i];
    const Image* image = pictures.Find(e["sprite"].get<std::string>());
    const Rgb tint = RgbOf(e["color"]);
    const Box box = pictures.Drawn(e);
    struct Part {
      Rgb rgb;
      std::vector<float> contrasts;  // at each of its samples, against the worst colour there
    };
    std::vector<Part> parts;
    int opaque = 0;
    constexpr int kGrid = 16;
    for (int gy = 0; gy < kGrid; ++gy)
      for (int gx = 0; gx < kGrid; ++gx) {
        const float u = (float(gx) + 0.5f) / kGrid, v = (float(gy) + 0.5f) / kGrid;
        const Sample s = image ? Texel(*image, u, v, tint, e["alpha"].get<float>())
                               : Sample{tint, e["alpha"].get<float>()};
        if (s.alpha < 0.2f) continue;
        ++opaque;
        auto part =
            std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.rgb == s.rgb; });
        if (part == parts.end()) part = parts.insert(parts.end(), Part{s.rgb, {}});
        float worst = 1e9f;
        for (Rgb b : BehindAt(elements, i, box.x + u * box.w, box.y + v * box.h))
          worst = std::min(worst, Contrast(Over(s.rgb, s.alpha, b), b));
        part->contrasts.push_back(worst);
      }
    // A part counts by the contrast most of it has: a corner over the
    // button's rim does not hide the symbol.
    float best = 0.0f;
    for (Part& p : parts) {
      if (float(p.contrasts.size()) < kLeastShare * float(opaque)) continue;
      std::sort(p.contrasts.begin(), p.contrasts.end());
      best = std::max(best, p.contrasts[std::size_t(float(p.contrasts.size()) * kLeastShare)]);
    }
    return best;
  }

  // A symbol on a button (not the button's own face, nor a skin's figure).
  static bool OnAControl(const nlohmann::json& elements, std::size_t i) {
    const std::string sprite = elements[i]["sprite"].get<std::string>();
    if (sprite.rfind("icon_", 0) != 0 && sprite != "medal") return false;
    const std::string path = elements[i]["path"].get<std::string>();
    for (const auto& e : elements) {
      if (e["kind"] != "button") continue;
      const std::string button = e["path"].get<std::string>() + "/";
      if (path.compare(0, button.size(), button) == 0) return true;
    }
    return false;
  }

  // The colours the point (px, py) may show under the image `i`: the
  // corridor's, under every image drawn before it there.
  std::vector<Rgb> BehindAt(const nlohmann::json& elements, std::size_t i, float px, float py) {
    std::vector<Rgb> colours = Corridor();
    for (std::size_t k = 0; k < i; ++k) {
      const nlohmann::json& under = elements[k];
      if (under["kind"] != "image" || under["alpha"].get<float>() < kShownAlpha) continue;
      const Box area = pictures.Drawn(under);
      if (!area.Contains(px, py)) continue;
      const Image* image = pictures.Find(under["sprite"].get<std::string>());
      const Rgb tint = RgbOf(under["color"]);
      const float alpha = under["alpha"].get<float>();
      const float u = (px - area.x) / area.w, v = (py - area.y) / area.h;
      const Sample s = image ? Texel(*image, u, v, tint, alpha) : Sample{tint, alpha};
      for (Rgb& c : colours) c = Over(s.rgb, s.alpha, c);
    }
    return colours;
  }

  std::vector<Rgb> Corridor() const {
    return {pictures.Named("sky"), pictures.Named("slate"), pictures.Named("dusk")};
  }

  // The colours the text may stand on: the corridor's, under every image of
  // its canvas and the canvases before whose rectangle holds the text's
  // centre (texts draw after every image of their canvas).
  std::vector<Rgb> Behind(const nlohmann::json& elements, std::size_t i) {
    const nlohmann::json& e = elements[i];
    const Box box = Box::Of(e["rect"]);
    const float cx = box.x + box.w * 0.5f, cy = box.y + box.h * 0.5f;
    const std::string path = e["path"].get<std::string>();
    const std::string canvas = path.substr(0, path.find('/'));
    std::vector<Rgb> colours = Corridor();
    bool ownCanvas = false;
    for (std::size_t k = 0; k < elements.size(); ++k) {
      const nlohmann::json& under = elements[k];
      const std::string underPath = under["path"].get<std::string>();
      const bool sameCanvas = underPath.compare(0, canvas.size() + 1, canvas + "/") == 0;
      ownCanvas = ownCanvas || sameCanvas;
      if (ownCanvas && !sameCanvas) break;  // a later canvas draws over it
      if (k == i || under["kind"] != "image" || under["alpha"].get<float>() < kShownAlpha) continue;
      const Box area = pictures.Drawn(under);
      if (!area.Contains(cx, cy)) continue;
      colours = Layer(under, area, box, colours);
    }
    return colours;
  }

  // `below` under the part of the image `under` (drawn over `area`) that
  // the element's box covers.
  std::vector<Rgb> Layer(const nlohmann::json& under, const Box& area, const Box& element,
                         const std::vector<Rgb>& below) {
    const Image* image = pictures.Find(under["sprite"].get<std::string>());
    const Rgb tint = RgbOf(under["color"]);
    const float alpha = under["alpha"].get<float>();
    std::vector<Sample> samples;
    const float x0 = std::max(area.x, element.x),
                x1 = std::min(area.x + area.w, element.x + element.w);
    const float y0 = std::max(area.y, element.y),
                y1 = std::min(area.y + area.h, element.y + element.h);
    constexpr int kGrid = 8;
    for (int gy = 0; gy < kGrid; ++gy)
      for (int gx = 0; gx < kGrid; ++gx) {
        const float px = x0 + (x1 - x0) * (float(gx) + 0.5f) / kGrid;
        const float py = y0 + (y1 - y0) * (float(gy) + 0.5f) / kGrid;
        const float u = (px - area.x) / area.w, v = (py - area.y) / area.h;
        samples.push_back(image ? Texel(*image, u, v, tint, alpha) : Sample{tint, alpha});
      }
    std::vector<Rgb> out;
    for (const Sample& s : Common(samples))
      for (Rgb b : below) {
        const Rgb c = Over(s.rgb, s.alpha, b);
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
      }
    return out.empty() ? below : out;
  }

  // A press on a locked card the record can pay for highlights it.
  bool HighlightAnAffordableCard() {
    for (const auto& object : scene->Objects())
      if (auto* card = object->GetComponent<Menu_SkinSelectButton>();
          card && object->ActiveInHierarchy() && !card->isUnlocked &&
          card->mySkinData.unlockCondition == SkinData::UnlockCondition::currency &&
          card->mySkinData.requirement <= Director().currentPlayerSave.coins) {
        card->OnPressed();
        return true;
      }
    return false;
  }

  // An instance of the template `name` is live in the scene.
  bool Shows(const std::string& name) const {
    for (const auto& object : scene->Objects())
      if (object->Name() == name + "(Instance)" && object->ActiveInHierarchy()) return true;
    return false;
  }

  // A fresh scene in `language`, with or without a returning player's record.
  void Start(const std::string& language, bool returning) {
    scene.reset();
    driver.reset();
    std::filesystem::remove(dataDir / "save.json");
    std::filesystem::remove(dataDir / "settings.json");
    if (returning)
      WriteRecord(R"({"playedTutorial":true,"rolledPowerup":true,"coins":1500,"runs":12,)"
                  R"("stat_dist_total":23500,"stat_dist_farthest":500,"stat_time_total":3725})");
    options.language = language;
    Build();
    scene->textLayout = &layout;
    scene->screen = Screen::Whole(2436, 1125);
  }

  // Every screen state of a language, in the order a player meets them.
  // A screen state, how it is reached from the one before (false: it was
  // not), and whether it shows on a screen taller than wide.
  struct Step {
    const char* state;
    std::function<bool()> reach;
    bool portrait = false;
  };

  // Every screen state of a language, in the order a player meets them.
  std::vector<Step> Steps(const std::string& language) {
    return {
        {"first visit",
         [=, this] {
           Start(language, false);
           return Settle(90);
         }},
        {"first run",  // the tutorial, its hint faded in
         [this] {
           Director().StartGame();
           return RunUntil([&] { return Shows(BlockPattern_Start::kHintTemplate); }, 60 * 60) &&
                  Settle(30);
         }},
        {"returning menu",
         [=, this] {
           Start(language, true);
           return Settle(90);
         }},
        {"returning menu",  // muted: the crossed-out note
         [this] {
           Press<Menu_AudioButtonLogic>();
           return Settle(10);
         }},
        {"settings",
         [this] {
           Press<Menu_AudioButtonLogic>();
           auto* settings = scene->FindFirst<Menu_SettingsButtonLogic>();
           if (!settings) return false;
           settings->Open();
           return Settle(30);
         }},
        {"skin panel",
         [this] {
           scene->FindFirst<Menu_SettingsButtonLogic>()->Close();
           Frames(30);
           UIManager::Instance()->PressSkinButton();
           return Settle(90);
         }},
        {"skin panel", [this] { return HighlightAnAffordableCard() && Settle(10); }},
        {"run",  // the hold buttons show their hints
         [this] {
           UIManager::Instance()->PressSkinReturnButton();
           Frames(60);
           return StartRunInGame() && Settle(20);
         }},
        {"run", [this] { return Settle(70); }},  // the HUD has slid in
        {"turn your phone",  // a run held behind the cover on a screen taller than wide
         [this] {
           UITurnScreenLogic::Instance()->shownToPlayer = true;  // as a player has it
           return Settle(2);
         },
         true},
        {"pause",
         [this] {
           PressPause();
           return Settle(2);
         }},
        {"post-game",
         [this] {
           PressPause();
           Director().InstantKill = true;
           return RunUntil([&] { return Director().CurrentGameState() == GameState::Ending; },
                           60 * 120) &&
                  RunUntil([&] { return Shows("CollectedCounter"); }, 60 * 60);
         }},
        {"post-game", [this] { return Settle(60); }},
        {"post-game", [this] { return Settle(60); }},
        {"returning menu",  // the next skin's badge pops in over the runner
         [this] {
           return RunUntil([&] { return Director().CurrentGameState() == GameState::InMenu; },
                           60 * 120) &&
                  Settle(30);
         }},
    };
  }

  void CheckEveryState(const std::string& language) {
    for (const Step& step : Steps(language)) {
      ASSERT_TRUE(step.reach()) << step.state << " in " << language;
      Check(step.state, step.portrait);
    }
  }

  bool Settle(int frames) {
    Frames(frames);
    return true;
  }
  template <typename T>
  void Press() {
    if (T* logic = scene->FindFirst<T>()) logic->OnPressed();
  }
  void PressPause() {
    UIManager::Instance()->pauseButton->GetComponent<Menu_PauseButtonLogic>()->OnPressed();
  }

  FontLibrary fonts{Resources()};
  TextLayout layout{fonts};
  Pictures pictures{Resources()};
  std::vector<Offence> offences;
  int checks = 0;
};

TEST_F(ReadabilityTest, EveryTextIsLargeAndClearEnoughInEveryStateSizeAndLanguage) {
  UseCrushOnlyLibrary();  // a run ends at its first crush
  for (const char* language : {"English", "German", "Arabic", "Thai", "Japanese"})
    CheckEveryState(language);
  std::printf("%-15s %-10s %-9s %-14s %8s %8s  %s\n", "state", "size", "language", "check",
              "measured", "minimum", "element");
  for (const Offence& o : offences)
    std::printf("%-15s %-10s %-9s %-14s %8.2f %8.2f  %s\n", o.state.c_str(), o.size.c_str(),
                o.language.c_str(), o.what.c_str(), o.measured, o.minimum, o.path.c_str());
  std::printf("%zu offences over %d screen states\n", offences.size(), checks);
  EXPECT_EQ(checks, 5 * 15);
  EXPECT_TRUE(offences.empty());
}

}  // namespace
}  // namespace quobble
