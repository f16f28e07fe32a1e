// The menu's texts as a returning player sees them, with a pair powerup rolled:
// in every language and at every aspect from 4:3 to 2.3:1, over several
// seconds of the menu's scrolling floor, no text's laid-out lines cross
// another text's, leave the safe area or slip under a side panel.

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UIDump.h"
#include "powerups/DualPowerup.h"
#include "powerups/PowerupManager.h"
#include "tests/scenarios/GameFixture.h"
#include "tests/scenarios/LayoutBoxes.h"
#include "ui/Menu_SkinCarousel.h"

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
    for (const auto& e : dump["elements"]) {
      const std::string path = e["path"].get<std::string>();
      if (e["kind"] == "image" && (EndsWith(path, "/LeftBlock") || EndsWith(path, "/RightBlock")))
        panels.push_back(BoxOf(e, "rect"));
      // The title's shadow is drawn under the title itself: one text.
      if (e["kind"] != "text" || e["alpha"].get<float>() < 0.05f || EndsWith(path, "/Shadow"))
        continue;
      texts.push_back(BoxOf(e, "text_rect"));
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
  } screens[] = {{1024, 768}, {1280, 720}, {2340, 1080}, {2400, 1080}, {2960, 1440}};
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
      DrawnFrames(60);  // the blocks follow the new shape
      // The floor's statistic rows scroll past: several seconds of them.
      const std::string where =
          std::string(language) + " " + std::to_string(size.w) + "x" + std::to_string(size.h);
      int statRowsShown = 0;
      for (int sample = 0; sample < 16; ++sample) {
        Faults(where, faults, statRowsShown);
        DrawnFrames(20);
      }
      EXPECT_GT(statRowsShown, 0) << where << ": rows are hidden, not gone";
    }
  }
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

}  // namespace
}  // namespace quobble
