// The HUD's layout in a run with the most hearts and both powerup icons: at
// every aspect, early in the run and with the current marker near the bar's
// end, no two of its elements cross and all of them lie in the safe area.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ui/UIDump.h"
#include "platform/ui/UIImage.h"
#include "powerups/PowerupManager.h"
#include "tests/scenarios/GameFixture.h"
#include "tests/scenarios/LayoutBoxes.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UIHeartDisplay.h"
#include "ui/UIHeartLogic.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

using namespace layout_boxes;

// The bar's track and the markers that ride on it are one piece.
bool OnTheBar(const std::string& path) {
  const std::size_t at = path.find("/DistanceBar/");
  if (at == std::string::npos) return false;
  const std::string part = path.substr(at + 13);
  return part == "Track" || (part.rfind("Mark", 0) == 0 && part.find('/') == std::string::npos);
}

// A part drawn within its own element (a heart's full picture, the pause
// button's icon and its hit area) belongs to that element.
bool OneElement(const Box& a, const Box& b) {
  if (OnTheBar(a.path) && OnTheBar(b.path)) return true;
  const bool nested = a.path.rfind(b.path, 0) == 0 || b.path.rfind(a.path, 0) == 0;
  return nested && (Inside(a, b) || Inside(b, a));
}

class HudLayoutTest : public GameFixture {
 protected:
  std::string Current() {
    const Powerup* p = PowerupManager::Instance()->CurrentPowerup();
    return p ? p->ID() : "None";
  }
  // The drawn HUD elements and the safe area.
  std::vector<Box> Hud(Box& safe) {
    const nlohmann::json dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
    safe = SafeAreaOf(dump);
    std::vector<Box> out;
    for (const auto& e : dump["elements"]) {
      const std::string path = e["path"].get<std::string>();
      if (path.find("/IngameBlock/") == std::string::npos) continue;
      if (e.contains("text") && e["text"].get<std::string>().empty()) continue;
      out.push_back(BoxOf(e));
    }
    return out;
  }
};

TEST_F(HudLayoutTest, SixHeartsTheBarAndTwoPowerupIconsStayApartInsideTheSafeArea) {
  Build();
  Frames(2);
  Director().FixedRoll = true;
  for (int i = 0; i < 20 && Current() != "ohbabyatriple"; ++i)
    PowerupManager::Instance()->RollPowerup();
  ASSERT_EQ(Current(), "ohbabyatriple");
  Director().currentPlayerSave.stat_dist_farthest = 250.0f;  // a best marker inside the bar
  ASSERT_TRUE(StartRunInGame());
  Frames(70);                                                      // the HUD has slid in
  UIManager::Instance()->powerupImage2->Object().SetActive(true);  // as a pair of powerups shows
  int full = 0;
  for (const UIHeartLogic* slot : UIHeartDisplay::Instance()->Slots()) full += slot->Full();
  ASSERT_EQ(full, 6);

  struct Case {
    int w, h;
    float notch;  // pixels cut from each side of the safe area
  };
  const Case cases[] = {{2436, 1125, 0.0f}, {2340, 1080, 0.0f}, {1280, 720, 0.0f},
                        {800, 600, 0.0f},   {1125, 2436, 0.0f}, {2436, 1125, 132.0f}};
  UIDistanceDisplay* bar = UIDistanceDisplay::Instance();
  for (const float share : {0.0f, 0.97f}) {  // the run's first metres, then near the bar's end
    bar->setCurrent(share * bar->value_End);
    for (const Case& c : cases) {
      scene->screen = Screen::Whole(c.w, c.h);
      scene->screen.safeArea = {c.notch, 0.0f, float(c.w) - 2.0f * c.notch, float(c.h)};
      Frames(2);
      Box safe;
      const std::vector<Box> hud = Hud(safe);
      const std::string where = std::to_string(c.w) + "x" + std::to_string(c.h) + " notch " +
                                std::to_string(int(c.notch)) + " at " + std::to_string(share);
      ASSERT_GE(hud.size(), 20u) << where;  // hearts, bar, markers, labels, icons, pause
      for (std::size_t i = 0; i < hud.size(); ++i) {
        EXPECT_TRUE(Inside(hud[i], safe)) << hud[i].path << " leaves the safe area, " << where;
        for (std::size_t j = i + 1; j < hud.size(); ++j)
          if (!OneElement(hud[i], hud[j])) {
            EXPECT_FALSE(Cross(hud[i], hud[j]))
                << hud[i].path << " crosses " << hud[j].path << ", " << where;
          }
      }
    }
  }
}

}  // namespace
}  // namespace quobble
