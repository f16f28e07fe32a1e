// The menu's buttons, the skin carousel, the floating texts and the debug
// overlay on the real scene.

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "camera_fx/CameraLogic.h"
#include "core/GlobalSettings.h"
#include "core/TimeManager.h"
#include "diagnostics/DebugLogic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDump.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "powerups/PowerupManager.h"
#include "skins/SkinManager.h"
#include "terrain/BlockManager.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/Menu_PauseButtonLogic.h"
#include "ui/Menu_PowerupButtonLogic.h"
#include "ui/Menu_SkinButtonLogic.h"
#include "ui/Menu_SkinCarousel.h"
#include "ui/Menu_SkinSelectButton.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UIManager.h"
#include "ui/UI_SkinUnlockIngame.h"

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
  // The strip scrolls: the cards in view at its start, then at its end.
  Menu_SkinCarousel& carousel = *Menu_SkinCarousel::Current();
  int cards = 0;
  for (float scroll : {0.0f, carousel.MaxScroll()}) {
    carousel.SetScroll(scroll);
    const nlohmann::json dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
    for (const auto& e : dump["elements"])
      if (e["kind"] == "button" &&
          e["path"].get<std::string>().find("SkinSelectButton") != std::string::npos)
        ++cards;
  }
  EXPECT_GE(cards, 27) << "every card in view at one end or the other";
  EXPECT_EQ(carousel.Count(), 27u);
  EXPECT_EQ(SkinManager::Instance()->TotalSkinCount(), 27);
}

// A tap that meets no button starts a run from the menu, but not while the
// skin panel is open: it closes by its back button only, as the keys already
// had it.
TEST_F(MenuScenarioTest, ATapOnNoButtonStartsNoRunWhileTheSkinPanelIsOpen) {
  BuildReady();
  UIManager& ui = *UIManager::Instance();
  ui.PressSkinButton();
  Frames(90);
  ASSERT_TRUE(ui.InSkinPanel());
  // The middle of the screen's top edge, over the title: no button there.
  const Vec2 nothing{float(scene->screen.width) * 0.5f, float(scene->screen.height) - 2.0f};
  scene->input.SetPointers({{0, nothing, true}});
  Frames(3);
  scene->input.ClearPointers();
  Frames(3);
  EXPECT_EQ(Director().CurrentGameState(), GameState::InMenu);
  EXPECT_TRUE(ui.InSkinPanel());
  ui.PressSkinReturnButton();
  Frames(90);
  ASSERT_FALSE(ui.InSkinPanel());
  scene->input.SetPointers({{0, nothing, true}});
  Frames(3);
  scene->input.ClearPointers();
  Frames(3);
  EXPECT_NE(Director().CurrentGameState(), GameState::InMenu) << "the same tap starts a run";
}

// Whatever starts a run while the skin panel is open (a start without a tap,
// the bot), the run has the normal camera and no sub-panel, and the menu after
// it shows the skin and powerup buttons uncovered.
TEST_F(MenuScenarioTest, ARunStartedWhileTheSkinPanelIsOpenLeavesThePanelBehind) {
  UseCrushOnlyLibrary();
  for (const bool bot : {false, true}) {
    SCOPED_TRACE(bot ? "the bot" : "a start without a tap");
    WriteRecord(R"({"playedTutorial":true})");
    options.autoplay = bot;
    BuildReady();
    Director().InstantKill = true;
    UIManager& ui = *UIManager::Instance();
    ui.PressSkinButton();
    Frames(2);
    ASSERT_TRUE(ui.InSkinPanel());
    if (!bot) Director().StartGame();
    ASSERT_TRUE(
        RunUntil([&] { return Director().CurrentGameState() == GameState::InGame; }, 60 * 30));
    Frames(70);  // the blocks' slides are over
    EXPECT_FALSE(ui.InSkinPanel());
    EXPECT_EQ(CameraLogic::Instance()->followOffset.y, GlobalSettings::cameraFollowOffsetYNormal);
    const auto shown = [&](const char* part) {
      const auto dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
      for (const auto& e : dump["elements"])
        if (e["path"].get<std::string>().find(part) != std::string::npos) return true;
      return false;
    };
    EXPECT_FALSE(shown("LeftBlockSubPanel_Skin"));
    ASSERT_TRUE(
        RunUntil([&] { return Director().CurrentGameState() == GameState::InMenu; }, 60 * 120));
    Frames(90);
    const UIRect sub = ui.LeftBlockSubPanel_Skin->GetComponent<RectTransform>()->ScreenBounds();
    for (const Component* button : {static_cast<Component*>(ui.skinButtonLogic),
                                    static_cast<Component*>(ui.powerupButtonRoller)}) {
      const UIRect b = button->GetComponent<RectTransform>()->ScreenBounds();
      EXPECT_TRUE(sub.max.x <= b.min.x || sub.min.x >= b.max.x || sub.max.y <= b.min.y ||
                  sub.min.y >= b.max.y)
          << button->Object().Name() << " is covered by the skin sub-panel";
    }
    EXPECT_FALSE(shown("SkinBackButton"));
    scene.reset();
  }
}

// On a tall phone the open panel spans the width below the screen's middle
// with every card in view; on a wide one it keeps two rows of cards tall
// enough for their labels, and the strip scrolls.
TEST_F(MenuScenarioTest, TheSkinPanelUsesATallScreensWidthBelowItsMiddle) {
  BuildReady();
  const struct { int w, h, rows; } screens[] = {{1125, 2436, 5}, {2436, 1125, 2}, {1280, 720, 2}};
  for (const auto& c : screens) {
    scene->screen = Screen::Whole(c.w, c.h);
    UIManager& ui = *UIManager::Instance();
    ui.PressSkinButton();
    Frames(90);
    Menu_SkinCarousel& carousel = *Menu_SkinCarousel::Current();
    EXPECT_EQ(carousel.rows, c.rows) << c.w << "x" << c.h;
    if (c.rows == 5) {
      EXPECT_EQ(carousel.MaxScroll(), 0.0f) << "every card in view";
    }
    const UIRect panel = ui.SkinBlock->GetComponent<RectTransform>()->ScreenBounds();
    EXPECT_GE(panel.min.x, 0.0f);
    EXPECT_LE(panel.max.x, float(c.w));
    EXPECT_GE(panel.min.y, 0.0f);
    if (c.rows == 5) {  // across the bottom, clear of the sub-panel in the middle
      EXPECT_GT(panel.Size().x, 0.9f * float(c.w));
      EXPECT_LT(panel.max.y, float(c.h) * 0.5f);
    }
    ui.PressSkinReturnButton();
    Frames(90);
  }
}

// A panel narrower than its cards scrolls: by the wheel, the arrows and a
// drag, which then selects nothing when it is let go over a card.
TEST_F(MenuScenarioTest, ANarrowSkinPanelScrollsByWheelArrowsAndDrag) {
  BuildReady();
  Frames(1);  // the panel's fit lays it out on its first frame; the narrow size comes after
  UIManager& ui = *UIManager::Instance();
  ui.SkinBlock->GetComponent<RectTransform>()->sizeDelta = {900.0f, 600.0f};
  ui.PressSkinButton();
  Frames(90);
  Menu_SkinCarousel& carousel = *Menu_SkinCarousel::Current();
  const float max = carousel.MaxScroll();
  ASSERT_GT(max, 0.0f);
  Input& input = scene->input;
  input.wheel = -3.0f;  // three notches towards the end
  Frames(1);
  input.wheel = 0.0f;
  EXPECT_NEAR(carousel.Scroll(), std::min(max, 3.0f * carousel.wheelStep), 0.01f);
  input.SetKey(Key::Left, true);
  Frames(1);
  input.SetKey(Key::Left, false);
  Frames(1);
  EXPECT_LT(carousel.Scroll(), std::min(max, 3.0f * carousel.wheelStep));
  carousel.SetScroll(0.0f);
  // A drag to the left from the middle of the strip.
  const RectTransform& viewport = *carousel.GetComponent<RectTransform>();
  const UIRect bounds = viewport.ScreenBounds();
  Vec2 at{(bounds.min.x + bounds.max.x) * 0.5f, (bounds.min.y + bounds.max.y) * 0.5f};
  const std::string selectedBefore = Director().currentPlayerSave.selectedSkin;
  for (int i = 0; i < 10; ++i) {
    input.SetPointers({{0, at, true}});
    Frames(1);
    at.x -= 20.0f;
  }
  input.ClearPointers();
  Frames(1);
  EXPECT_GT(carousel.Scroll(), 0.0f);
  EXPECT_EQ(Director().currentPlayerSave.selectedSkin, selectedBefore);
  // The fling carries it on after the release, and it stays within its ends.
  const float released = carousel.Scroll();
  Frames(10);
  EXPECT_GE(carousel.Scroll(), released);
  Frames(300);
  EXPECT_LE(carousel.Scroll(), max);
}

// The first press highlights an affordable medal skin, the second buys and
// selects it; a skin the medals do not reach is neither highlighted nor bought.
TEST_F(MenuScenarioTest, AMedalSkinIsBoughtByTwoPressesOnlyWithEnoughMedals) {
  struct Case {
    int extraMedals;  // over the price (negative: short of it)
    bool bought;
  };
  for (const Case c : {Case{50, true}, Case{0, true}, Case{-1, false}}) {
    SCOPED_TRACE(c.extraMedals);
    BuildReady();
    const SkinData& skin = CheapestMedalSkin();
    PlayerSave& record = Director().currentPlayerSave;
    record.coins = skin.requirement + c.extraMedals;
    UIManager::Instance()->RefreshSkinPanel();
    Menu_SkinSelectButton& card = CardOf(skin.SkinID());
    EXPECT_FALSE(card.isUnlocked);
    Click(card);
    EXPECT_EQ(card.isHighlighted, c.bought);
    EXPECT_FALSE(SkinManager::Instance()->IsUnlocked(skin.SkinID()));
    Click(card);
    EXPECT_EQ(SkinManager::Instance()->IsUnlocked(skin.SkinID()), c.bought);
    EXPECT_EQ(record.coins, c.bought ? c.extraMedals : skin.requirement + c.extraMedals);
    EXPECT_EQ(record.selectedSkin == skin.SkinID(), c.bought);
    EXPECT_EQ(card.isSelected, c.bought);
    EXPECT_FALSE(card.isHighlighted);
    EXPECT_EQ(Menu_SkinCarousel::Current()->highlightedButton, nullptr);
    // Exactly one card shows as selected.
    int selected = 0;
    for (std::size_t i = 0; i < Menu_SkinCarousel::Current()->Count(); ++i)
      selected += Menu_SkinCarousel::Current()->Button(i)->isSelected ? 1 : 0;
    EXPECT_EQ(selected, 1);
  }
}

// The price turns red for every medal card the medals left no longer reach.
TEST_F(MenuScenarioTest, BuyingRedrawsTheOtherPricesForTheMedalsLeft) {
  BuildReady();
  const SkinData& cheapest = CheapestMedalSkin();
  Director().currentPlayerSave.coins = cheapest.requirement * 2 - 1;
  UIManager::Instance()->RefreshSkinPanel();
  Menu_SkinSelectButton* sibling = nullptr;  // another card of the same price
  for (const SkinData& s : SkinManager::Instance()->skinDataList)
    if (s.SkinID() != cheapest.SkinID() && s.requirement == cheapest.requirement &&
        s.unlockCondition == SkinData::UnlockCondition::currency)
      sibling = &CardOf(s.SkinID());
  ASSERT_NE(sibling, nullptr);
  const Color white = sibling->text_currency->color;
  EXPECT_EQ(white.g, 1.0f);
  Menu_SkinSelectButton& card = CardOf(cheapest.SkinID());
  Click(card);
  Click(card);
  ASSERT_EQ(Director().currentPlayerSave.coins, cheapest.requirement - 1);
  EXPECT_LT(sibling->text_currency->color.g, 0.5f);  // red
  EXPECT_GT(sibling->text_currency->color.r, 0.5f);
}

TEST_F(MenuScenarioTest, PauseStopsTheSmashClockAndResumeRestartsIt) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  auto* pause = UIManager::Instance()->pauseButton->GetComponent<Menu_PauseButtonLogic>();
  ASSERT_NE(pause, nullptr);
  pause->OnPressed();
  ASSERT_TRUE(pause->isPaused);
  const float gameTime = scene->time.time;
  const float lastSmash = Director().lastSmashTime;
  Frames(60 * 20);  // far longer than the smash rhythm
  EXPECT_FLOAT_EQ(scene->time.time, gameTime);
  EXPECT_FALSE(Director().CanSmash());
  EXPECT_FALSE(Director().IsSmashing());
  EXPECT_EQ(Director().lastSmashTime, lastSmash);
  EXPECT_FALSE(UIManager::Instance()->distanceDisplay->Object().ActiveSelf());
  EXPECT_TRUE(pause->tapAnywhereButton->ActiveSelf());
  // The tap-anywhere control resumes; the clock runs and the next smash comes.
  pause->tapAnywhereButton->GetComponent<UIButton>()->onClick.Raise();
  EXPECT_FALSE(pause->isPaused);
  EXPECT_TRUE(UIManager::Instance()->distanceDisplay->Object().ActiveSelf());
  EXPECT_TRUE(RunUntil([&] { return Director().lastSmashTime != lastSmash; }, 60 * 20));
  EXPECT_GT(scene->time.time, gameTime);
}

// The exclamation after a smash: one of the language's lists, under the
// runner, faded in and out and then back in the pool.
TEST_F(MenuScenarioTest, EverySmashLeavesAnExclamationThatFadesAway) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  const TextData& texts = UIManager::CurrentTexts();
  const auto listed = [&](const std::string& t) {
    for (const auto* list : {&texts.alive_normal, &texts.alive_close, &texts.dead})
      if (std::find(list->begin(), list->end(), t) != list->end()) return true;
    return false;
  };
  const auto shown = [&]() -> const UIText* {
    for (const auto& object : scene->Objects())
      if (object->ActiveInHierarchy() && object->Name().find("TextOutline") == 0)
        return object->GetComponent<UIText>();
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return shown() != nullptr; }, 60 * 20));
  const UIText& text = *shown();
  EXPECT_TRUE(listed(text.Text())) << text.Text();
  EXPECT_LT(text.GetTransform().Position().y, Director().MainRunner()->transform.Position().y);
  // 0.05 s in, 0.35 s held, 0.1 s out: gone well within a second.
  EXPECT_TRUE(RunUntil([&] { return shown() == nullptr; }, 60));
}

// The badge over the runner names the next distance skin in plain digits
// and leaves after its two seconds; with none left to earn there is none.
TEST_F(MenuScenarioTest, TheNextSkinBadgeShowsTheNextDistanceForTwoSeconds) {
  BuildReady();
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() != nullptr; }, 120));
  const auto badge = [&]() -> UI_SkinUnlockIngame* {
    for (const auto& object : scene->Objects())
      if (object->ActiveInHierarchy())
        if (auto* b = object->GetComponent<UI_SkinUnlockIngame>()) return b;
    return nullptr;
  };
  PlayerSave& record = Director().currentPlayerSave;
  record.stat_dist_totalIngame = 600.0f;
  const std::string id = SkinManager::Instance()->GetNextUnlockID(600.0f);
  const SkinData& next = *SkinManager::Instance()->GetSkinData(id);
  UIManager::Instance()->SpawnNextSkinUnlock();
  ASSERT_NE(badge(), nullptr);
  EXPECT_EQ(badge()->text_text->Text(), std::to_string(next.requirement) + "m");
  EXPECT_EQ(badge()->skinImage->sprite, next.SpriteID());
  Frames(60);
  ASSERT_NE(badge(), nullptr);
  // Its parts fill their shares of the plate: the picture at its left, the
  // labels beside it.
  const UIRect plate = badge()->GetComponent<RectTransform>()->ScreenBounds();
  const UIRect picture = badge()->skinImage->Rect()->ScreenBounds();
  const UIRect label = badge()->text_next->Rect()->ScreenBounds();
  EXPECT_GT(picture.Size().y, plate.Size().y * 0.8f);
  EXPECT_GT(picture.min.x, plate.min.x);
  EXPECT_LT(picture.max.y, plate.max.y);
  EXPECT_GE(label.min.x, picture.max.x - 0.5f);
  EXPECT_GT(label.Size().x, plate.Size().x * 0.6f);
  EXPECT_LT(label.max.x, plate.max.x);
  Frames(70);
  EXPECT_EQ(badge(), nullptr);
  record.stat_dist_totalIngame = 1.0e7f;  // every distance skin reached
  UIManager::Instance()->SpawnNextSkinUnlock();
  EXPECT_EQ(badge(), nullptr);
}

TEST_F(MenuScenarioTest, ThePowerupButtonRollsOnEveryPress) {
  BuildReady();
  PowerupManager& powerups = *PowerupManager::Instance();
  ASSERT_TRUE(RunUntil([&] { return powerups.CurrentPowerup() && !powerups.IsRolling(); }, 600));
  Menu_PowerupButtonLogic& button = *UIManager::Instance()->powerupButtonRoller;
  UIButton& press = *button.Object().GetComponent<UIButton>();
  int changes = 0;
  for (int i = 0; i < 6; ++i) {
    const Powerup* before = powerups.CurrentPowerup();
    press.onClick.Raise();
    EXPECT_TRUE(powerups.IsRolling());
    if (powerups.CurrentPowerup() != before) ++changes;
    ASSERT_TRUE(RunUntil([&] { return !powerups.IsRolling(); }, 600));
    // The result shows: its name and its icon (a pair's first member's).
    EXPECT_EQ(button.powerupNameText->Text(), powerups.CurrentPowerup()->Name());
    EXPECT_NE(button.powerupImage->sprite, button.EmptyPowerupIcon);
  }
  EXPECT_GE(changes, 3);  // six rolls over nine singles and their pairs
}

// The preview walks the catalogue in order, each skin in a new pose, and a
// skin chosen in the carousel shows on it at once.
TEST_F(MenuScenarioTest, TheSkinPreviewCyclesSkinsInANewPoseEachTime) {
  BuildReady();
  Menu_SkinButtonLogic& button = *UIManager::Instance()->skinButtonLogic;
  ASSERT_TRUE(RunUntil([&] { return button.initialized; }, 600));
  ASSERT_NE(button.mySkeletonView, nullptr);
  ASSERT_TRUE(button.mySkeletonView->Valid());
  const SkinManager& skins = *SkinManager::Instance();
  const int frames = int(button.changeDuration * 60.0f) + 2;
  for (int change = 0; change < 8; ++change) {
    const int pose = button.poseIndex, index = button.index;
    ASSERT_TRUE(RunUntil([&] { return button.index != index; }, frames));
    EXPECT_EQ(button.index, (index + 1) % skins.TotalSkinCount());
    EXPECT_NE(button.poseIndex, pose) << "the same pose twice in a row";
    const std::string& id = skins.skinDataList[std::size_t(button.index)].SkinID();
    EXPECT_EQ(button.mySkeletonView->GetSkeleton().GetSkin(), skins.GetSkin(id));
    const TrackEntry* playing = button.mySkeletonView->State().GetCurrent(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->animation->name, button.artList[std::size_t(button.poseIndex)]);
  }
  const std::string chosen = skins.skinDataList.back().SkinID();
  SkinManager::Instance()->ApplySkin(chosen, "", false, false);
  EXPECT_EQ(button.mySkeletonView->GetSkeleton().GetSkin(), skins.GetSkin(chosen));
  EXPECT_EQ(button.timer, 0.0f) << "a chosen skin shows for a whole period";
  ASSERT_TRUE(RunUntil([&] { return button.timer == 0.0f && button.index == 0; }, frames))
      << "the cycle goes on after the chosen skin, wrapping to the first";
}

// A player who chose a skin sees it on the preview from the first frame the
// preview cycles, and the cycle goes on from it.
TEST_F(MenuScenarioTest, TheSkinPreviewStartsAtThePlayersSkin) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "save.json")
      << R"({"playedTutorial":true,"selectedSkin":"Ninja","unlockedSkinIDs":["Base","Ninja"]})";
  Build();
  Menu_SkinButtonLogic& button = *UIManager::Instance()->skinButtonLogic;
  ASSERT_TRUE(RunUntil([&] { return button.initialized; }, 600));
  const SkinManager& skins = *SkinManager::Instance();
  EXPECT_EQ(button.mySkeletonView->GetSkeleton().GetSkin(), skins.GetSkin("Ninja"));
  EXPECT_NE(button.mySkeletonView->State().GetCurrent(0), nullptr) << "in a pose from the start";
  const int ninja = button.index;
  EXPECT_EQ(skins.skinDataList[std::size_t(ninja)].SkinID(), "Ninja");
  ASSERT_TRUE(RunUntil([&] { return button.index != ninja; }, 600));
  EXPECT_EQ(button.index, ninja + 1);
}

TEST_F(MenuScenarioTest, TheOverlaySwitchesFlipTheDirectorsFlags) {
  options.debug = true;
  BuildReady();
  DebugLogic& debug = *DebugLogic::Instance();
  GameManager& director = Director();
  debug.ToggleInvinciblity();
  debug.ToggleSmash();
  debug.ToggleRoll();
  debug.ToggleInstantKill();
  EXPECT_TRUE(director.Invincible && director.PauseSmash && director.FixedRoll &&
              director.InstantKill);
  EXPECT_EQ(debug.button_smash->Text(), "Smashing Paused");
  debug.ToggleSmash();
  EXPECT_FALSE(director.PauseSmash);
  EXPECT_EQ(debug.button_smash->Text(), "Can Smash");
  const int coins = director.currentPlayerSave.coins;
  debug.GetCoins();
  EXPECT_EQ(director.currentPlayerSave.coins, coins + 10000);
  // The log keeps its last 20 entries.
  for (int i = 0; i < 25; ++i) Log::Info("entry " + std::to_string(i));
  EXPECT_EQ(debug.myLogQueue.size(), 20u);
  EXPECT_NE(debug.myLog.find("[Log] : entry 24"), std::string::npos);
  EXPECT_EQ(debug.myLog.find("entry 4\n"), std::string::npos);
}

// A reset saves a fresh record and rebuilds the scene: the soft one has the
// tutorial played, so the next run starts without it.
TEST_F(MenuScenarioTest, ASoftResetSkipsTheTutorialAndAHardResetDoesNot) {
  for (const bool soft : {true, false}) {
    SCOPED_TRACE(soft);
    options.debug = true;
    BuildReady();
    Director().currentPlayerSave.coins = 1234;
    if (soft)
      DebugLogic::Instance()->SoftResetData();
    else
      DebugLogic::Instance()->HardResetData();
    Frames(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(Director().currentPlayerSave.coins, 0);
    EXPECT_EQ(Director().currentPlayerSave.playedTutorial, soft);
    ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() != nullptr; }, 600));
    Director().StartGame();
    Frames(2);
    bool tutorialLaid = false;
    for (const auto& object : scene->Objects())
      tutorialLaid |= object->ActiveInHierarchy() &&
                      object->Name().find(BlockManager::pattern_tutorial) != std::string::npos;
    EXPECT_EQ(tutorialLaid, !soft);
  }
}

TEST_F(MenuScenarioTest, WithoutTheOverlayWantedNothingOfItShows) {
  BuildReady();
  EXPECT_FALSE(DebugLogic::Instance()->overrideDevBuild);
  EXPECT_FALSE(DebugLogic::Instance()->fpsObject->ActiveSelf());
  const nlohmann::json dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
  for (const auto& e : dump["elements"])
    EXPECT_EQ(e["path"].get<std::string>().find("DebugCanvas"), std::string::npos);
}

}  // namespace
}  // namespace quobble
