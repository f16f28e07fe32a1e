// The menu's texts as a returning player sees them, with a pair powerup rolled:
// in English, German and Arabic, at every aspect from 4:3 to 2.3:1, over
// several seconds of the menu's scrolling floor and with the skin panel open,
// no text's laid-out lines cross another text's, leave the safe area or slip
// under a side panel, and every card's label stays in its card. The skin
// button's preview stays in its circle, above the owned count.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/SkeletonDrawing.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UIDump.h"
#include "platform/ui/UIText.h"
#include "powerups/DualPowerup.h"
#include "powerups/PowerupManager.h"
#include "skins/SkinManager.h"
#include "tests/scenarios/GameFixture.h"
#include "tests/scenarios/LayoutBoxes.h"
#include "ui/Menu_SkinButtonLogic.h"
#include "ui/Menu_SkinCarousel.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

using namespace layout_boxes;

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class MenuLayoutTest : public GameFixture {
 protected:
  FontLibrary fonts{Resources()};
  TextLayout layout{fonts};  // the texts are measured as the window draws them

  // The shown texts' laid-out blocks, the side panels and the safe area.
  void Read(std::vector<Box>& texts, std::vector<Box>& panels, Box& safe) {
    const nlohmann::json dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
    safe = SafeAreaOf(dump);
    texts.clear();
    panels.clear();
    std::optional<Box> skinBlock;  // the carousel cuts its cards at the panel
    for (const auto& e : dump["elements"]) {
      const std::string path = e["path"].get<std::string>();
      if (e["kind"] == "image" && (EndsWith(path, "/LeftBlock") || EndsWith(path, "/RightBlock")))
        panels.push_back(BoxOf(e, "rect"));
      if (e["kind"] == "image" && EndsWith(path, "/SkinBlock")) skinBlock = BoxOf(e, "rect");
      // The title's shadow is drawn under the title itself: one text.
      if (e["kind"] != "text" || e["alpha"].get<float>() < 0.05f || EndsWith(path, "/Shadow"))
        continue;
      const Box text = BoxOf(e, "text_rect");
      // A card scrolled past the panel's edge shows only the part inside it.
      if (path.find("/Strip/") != std::string::npos && skinBlock && !Inside(text, *skinBlock))
        continue;
      texts.push_back(text);
    }
  }

  // Frames laid out one after another, as a window draws them: what is
  // placed by the last layout sees a fresh one.
  void DrawnFrames(int n) {
    for (int i = 0; i < n; ++i) {
      UIDump::Build(*scene, UIScreen::From(scene->screen));
      Frames(1);
    }
  }

  // A card's label outside its card's frame (14 canvas units at `scale`
  // pixels per unit), one line each; the strip scrolled to its start and its
  // end, so that every card is seen.
  void CardFaults(const std::string& where, float scale, std::set<std::string>& faults) {
    Menu_SkinCarousel& carousel = *Menu_SkinCarousel::Current();
    std::size_t seen = 0;
    for (float scroll : {0.0f, carousel.MaxScroll()}) {
      carousel.SetScroll(scroll);
      seen += CardFaultsInView(where, scale, faults);
    }
    EXPECT_GE(seen, 27u) << where;
  }

  // The same for the cards in view; returns how many there are.
  std::size_t CardFaultsInView(const std::string& where, float scale,
                               std::set<std::string>& faults) {
    const nlohmann::json dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
    std::vector<Box> cards, labels;
    for (const auto& e : dump["elements"]) {
      const std::string path = e["path"].get<std::string>();
      if (e["kind"] == "button" && EndsWith(path, "/SkinSelectButton(Instance)"))
        cards.push_back(BoxOf(e));
      if (e["kind"] == "text" && path.find("/SkinSelectButton(Instance)/") != std::string::npos)
        labels.push_back(BoxOf(e, "text_rect"));
    }
    const float border = 14.0f * scale;
    for (const Box& label : labels) {
      bool framed = false;
      for (const Box& card : cards)
        framed |= Inside(label, {"", "", card.x + border, card.y, card.w - 2.0f * border, card.h});
      if (!framed)
        faults.insert(where + ": the card label \"" + label.text + "\" leaves its frame");
    }
    return cards.size();
  }

  // Every fault of the menu's texts at this moment, one line each; counts
  // the statistic rows shown.
  void Faults(const std::string& where, std::set<std::string>& faults, int& statRowsShown) {
    std::vector<Box> texts, panels;
    Box safe;
    Read(texts, panels, safe);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const Box& t = texts[i];
      if (t.path.find("StatText") != std::string::npos) ++statRowsShown;
      const std::string name = "\"" + t.text + "\" (" + t.path + ")";
      if (!Inside(t, safe)) faults.insert(where + ": " + name + " leaves the safe area");
      // A panel's own texts lie within it; any other text clear of it.
      for (const Box& panel : panels) {
        const bool own = t.path.rfind(panel.path + "/", 0) == 0;
        if (Cross(t, panel) && !(own && Inside(t, panel)))
          faults.insert(where + ": " + name + " is under " + panel.path);
      }
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        if (Cross(t, texts[j]))
          faults.insert(where + ": " + name + " crosses \"" + texts[j].text + "\"");
    }
  }
};

TEST_F(MenuLayoutTest, NoMenuTextCrossesAnotherOrIsCutInAnyLanguageOrAspect) {
  const struct {
    int w, h;
    float notch;  // pixels cut from each side of the safe area
  } screens[] = {{1024, 768, 0.0f},  {1280, 720, 0.0f},  {2340, 1080, 0.0f},  {2400, 1080, 0.0f},
                 {2484, 1080, 0.0f}, {2960, 1440, 0.0f}, {2400, 1080, 120.0f}};
  std::set<std::string> faults;
  for (const char* language : {"English", "German", "Arabic"}) {
    scene.reset();
    WriteRecord(R"({"playedTutorial":true,"rolledPowerup":true,"coins":1234567,"runs":12,)"
                R"("stat_dist_total":23500,"stat_dist_farthest":500,"stat_time_total":3725})");
    options.language = language;
    options.seed = 3;
    Build();
    scene->textLayout = &layout;
    ASSERT_TRUE(RunUntil(
        [] { return Menu_SkinCarousel::Current() && Menu_SkinCarousel::Current()->Count() > 0; },
        600));
    PowerupManager& powerups = *PowerupManager::Instance();
    for (int i = 0; i < 40 && !dynamic_cast<DualPowerup*>(powerups.CurrentPowerup()); ++i)
      powerups.RollPowerup();
    ASSERT_NE(dynamic_cast<DualPowerup*>(powerups.CurrentPowerup()), nullptr) << language;
    ASSERT_TRUE(RunUntil([&] { return !powerups.IsRolling(); }, 600));
    for (const auto& size : screens) {
      scene->screen = Screen::Whole(size.w, size.h);
      scene->screen.safeArea = {size.notch, 0.0f, float(size.w) - 2.0f * size.notch, float(size.h)};
      DrawnFrames(60);  // the blocks follow the new shape
      // The floor's statistic rows scroll past: several seconds of them.
      const std::string where = std::string(language) + " " + std::to_string(size.w) + "x" +
                                std::to_string(size.h) + (size.notch > 0.0f ? " notched" : "");
      int statRowsShown = 0;
      for (int sample = 0; sample < 16; ++sample) {
        Faults(where, faults, statRowsShown);
        DrawnFrames(20);
      }
      EXPECT_GT(statRowsShown, 0) << where << ": rows are hidden, not gone";
      // The skin panel: its texts apart, and each card's label within its card's frame.
      UIManager::Instance()->PressSkinButton();
      DrawnFrames(90);
      Faults(where + " skin panel", faults, statRowsShown);
      CardFaults(where, std::min(float(size.w) / 2436.0f, float(size.h) / 1125.0f), faults);
      UIManager::Instance()->PressSkinReturnButton();
      DrawnFrames(90);
    }
  }
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The skin button's preview cycles every skin in its poses: each picture stays
// within the button's circle and stands on the owned count, not behind it.
TEST_F(MenuLayoutTest, TheSkinPreviewStaysInItsCircleAboveTheCount) {
  WriteRecord(R"({"playedTutorial":true})");
  Build();
  scene->textLayout = &layout;
  Menu_SkinButtonLogic& button = *UIManager::Instance()->skinButtonLogic;
  ASSERT_TRUE(RunUntil([&] { return button.initialized; }, 600));
  SkeletonGraphic& preview = *button.mySkeletonView;
  const int cycle =
      int(float(SkinManager::Instance()->TotalSkinCount()) * button.changeDuration * 60.0f);
  float worst = 0.0f;
  for (int frame = 0; frame < cycle; frame += 6) {
    DrawnFrames(6);
    const RectTransform& view = *preview.Rect();
    // The figure's frame as the preview draws it: feet at the bottom middle.
    const float scale = view.rect.Size().y / preview.referenceHeight;
    const Vec2 feet{view.rect.Center().x, view.rect.min.y};
    const Vec2 origin = view.toScreen.Apply(feet);
    const DrawTransform toScreen{origin, view.toScreen.Apply(feet + Vec2{scale, 0.0f}) - origin,
                                 view.toScreen.Apply(feet + Vec2{0.0f, scale}) - origin};
    const std::optional<DrawBox> figure = SkeletonDrawing::Bounds(preview.GetSkeleton(), toScreen);
    ASSERT_TRUE(figure.has_value());
    const UIRect circle = button.GetComponent<RectTransform>()->ScreenBounds();
    const float over = figure->max.y - circle.max.y;
    worst = std::max(worst, over);
    const UIRect count = button.skinAmount->Rect()->toScreen.Bounds(button.skinAmount->BlockRect());
    EXPECT_LE(count.max.y, figure->min.y + kSlack)
        << "frame " << frame << ": the count over the legs";
    EXPECT_GE(figure->min.x, circle.min.x) << "frame " << frame;
    EXPECT_LE(figure->max.x, circle.max.x) << "frame " << frame;
  }
  EXPECT_LE(worst, 0.0f) << "pixels a picture rises over its circle";
}

}  // namespace
}  // namespace quobble
