// The menu's buttons, the skin carousel, the floating texts and the debug
// overlay on the real scene.

#include <cstdio>

#include "core/TimeManager.h"
#include "diagnostics/DebugLogic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDump.h"
#include "powerups/PowerupManager.h"
#include "skins/SkinManager.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/Menu_PauseButtonLogic.h"
#include "ui/Menu_PowerupButtonLogic.h"
#include "ui/Menu_SkinCarousel.h"
#include "ui/Menu_SkinSelectButton.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

class MenuScenarioTest : public GameFixture {
 protected:
  // Built, with the director ready and the carousel filled.
  void BuildReady() {
    Build();
    ASSERT_TRUE(RunUntil(
        [] { return Menu_SkinCarousel::Current() && Menu_SkinCarousel::Current()->Count() > 0; },
        600));
  }

  Menu_SkinSelectButton& CardOf(const std::string& id) {
    Menu_SkinCarousel& carousel = *Menu_SkinCarousel::Current();
    for (std::size_t i = 0; i < carousel.Count(); ++i)
      if (carousel.Button(i)->mySkinData.SkinID() == id) return *carousel.Button(i);
    ADD_FAILURE() << "no card for " << id;
    return *carousel.Button(0);
  }

  // The cheapest medal skin of the catalogue.
  const SkinData& CheapestMedalSkin() {
    const SkinData* best = nullptr;
    for (const SkinData& s : SkinManager::Instance()->skinDataList)
      if (s.unlockCondition == SkinData::UnlockCondition::currency &&
          (!best || s.requirement < best->requirement))
        best = &s;
    return *best;
  }

  void Click(Menu_SkinSelectButton& card) {
    card.Object().GetComponent<UIButton>()->onClick.Raise();
    Frames(1);
  }
};

TEST_F(MenuScenarioTest, TheOpenSkinPanelShowsOneCardPerSkin) {
  BuildReady();
  UIManager::Instance()->PressSkinButton();
  Frames(90);
  const nlohmann::json dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
  int cards = 0;
  for (const auto& e : dump["elements"])
    if (e["kind"] == "button" &&
        e["path"].get<std::string>().find("SkinSelectButton") != std::string::npos)
      ++cards;
  EXPECT_EQ(cards, 27);
  {
    auto* c = Menu_SkinCarousel::Current()->Button(0);
    auto* rt = c->GetComponent<RectTransform>();
    auto b = rt->ScreenBounds();
    auto* v = Menu_SkinCarousel::Current()->GetComponent<RectTransform>();
    auto vb = v->ScreenBounds();
    printf("DBG active %d laid %d b %f %f %f %f  vp %f %f %f %f  vlaid %d size %f %f\n",
           c->Object().ActiveInHierarchy(), rt->laidOut, b.min.x, b.min.y, b.max.x, b.max.y,
           vb.min.x, vb.min.y, vb.max.x, vb.max.y, v->laidOut, v->rect.Size().x, v->rect.Size().y);
  }
  EXPECT_EQ(SkinManager::Instance()->TotalSkinCount(), 27);
}

}  // namespace
}  // namespace quobble
