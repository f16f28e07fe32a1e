// The screens through the real scene, headless: what the dump shows in the
// menu and in a run, two fingers on the hold buttons, the hearts after a
// death and a revive, and the distance bar's growth.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/InputManager.h"
#include "platform/ui/UIDump.h"
#include "platform/ui/UIEventSystem.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/ButtonLogic.h"
#include "ui/Menu_PauseButtonLogic.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UIHeartDisplay.h"
#include "ui/UIHeartLogic.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

class ScreensTest : public GameFixture {
 protected:
  nlohmann::json Dump() { return UIDump::Build(*scene, UIScreen::From(scene->screen)); }
  // The texts the dump shows.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    const nlohmann::json dump = Dump();
    for (const auto& e : dump["elements"])
      if (e.contains("text")) out.push_back(e["text"].get<std::string>());
    return out;
  }
  bool Shows(const std::string& text) {
    const auto texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  int Count(const std::string& pathPart) {
    int n = 0;
    const nlohmann::json dump = Dump();
    for (const auto& e : dump["elements"])
      n += e["path"].get<std::string>().find(pathPart) != std::string::npos ? 1 : 0;
    return n;
  }
  // A screen of w × h pixels with a notch of `notch` pixels on each side.
  void Size(int w, int h, float notch = 0.0f) {
    scene->screen = Screen::Whole(w, h);
    scene->screen.safeArea = {notch, 0.0f, float(w) - 2.0f * notch, float(h)};
  }
};

TEST_F(ScreensTest, TheMenuShowsTitleAndPromptInsideTheSafeAreaAtEveryAspect) {
  Build();
  Frames(90);
  for (auto [w, h] : {std::pair{2436, 1125}, {1280, 720}, {800, 600}, {1125, 2436}}) {
    Size(w, h, 60.0f);
    Frames(2);
    EXPECT_TRUE(Shows("QUOBBLE")) << w << "x" << h;
    EXPECT_TRUE(Shows("TAP TO START")) << w << "x" << h;
    const nlohmann::json dump = Dump();
    for (const auto& e : dump["elements"]) {
      const auto r = e["rect"];
      EXPECT_GE(r[0].get<float>(), 59.5f) << e["path"] << " at " << w << "x" << h;
      EXPECT_LE(r[0].get<float>() + r[2].get<float>(), float(w - 60) + 0.5f) << e["path"];
      EXPECT_GE(r[1].get<float>(), -0.5f) << e["path"];
      EXPECT_LE(r[1].get<float>() + r[3].get<float>(), float(h) + 0.5f) << e["path"];
    }
  }
}

TEST_F(ScreensTest, ARunShowsTheBarThreeHeartsAndBothHoldButtons) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  Frames(20);  // the hold buttons flash their hints
  EXPECT_TRUE(Shows("HOLD TO STOP")) << "a fresh record's first roll is Full Stop";
  EXPECT_TRUE(Shows("HOLD TO SPEED UP"));
  Frames(50);  // the HUD has slid in; the hints are gone again
  EXPECT_FALSE(Shows("HOLD TO SPEED UP"));
  EXPECT_EQ(Count("DistanceBar/Track"), 1);
  EXPECT_EQ(Count("Hearts/Heart"), 6);  // three slots, each with its full heart
  EXPECT_FALSE(Shows("TAP TO START"));
  EXPECT_EQ(UIDistanceDisplay::Instance()->value_End, 100.0f);  // a new player's bar
}

TEST_F(ScreensTest, TwoFingersHoldBothButtonsAndATapInTheMenuStartsTheGame) {
  Build();
  Director().currentPlayerSave.playedTutorial = true;
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() != nullptr; }, 120));
  scene->input.SetPointers({{1, {600.0f, 500.0f}, true}});
  Frames(1);
  scene->input.ClearPointers();
  Frames(1);
  EXPECT_EQ(Director().CurrentGameState(), GameState::Starting);
  ASSERT_TRUE(RunUntil([&] { return Director().CurrentGameState() == GameState::InGame; }, 3600));
  Frames(60);  // the buttons report nothing while they flash
  int left = 0, right = 0;
  InputManager::OnButtonPressed.Subscribe(
      [&](buttonType bt) { (bt == buttonType::decelerate ? left : right) += 1; }, this);
  const float w = float(scene->screen.width), h = float(scene->screen.height);
  scene->input.SetPointers({{1, {w * 0.1f, h * 0.3f}, true}, {2, {w * 0.9f, h * 0.3f}, true}});
  Frames(10);
  EXPECT_TRUE(UIManager::Instance()->leftButton->IsPressed());
  EXPECT_TRUE(UIManager::Instance()->rightButton->IsPressed());
  EXPECT_GE(left, 10);
  EXPECT_GE(right, 10);
  // The first finger slides onto the other half: its press stays with the left button.
  scene->input.SetPointers({{1, {w * 0.8f, h * 0.3f}, true}, {2, {w * 0.9f, h * 0.3f}, true}});
  Frames(2);
  EXPECT_TRUE(UIManager::Instance()->leftButton->IsPressed());
  scene->input.ClearPointers();
  Frames(1);
  EXPECT_FALSE(UIManager::Instance()->leftButton->IsPressed());
  InputManager::OnButtonPressed.Unsubscribe(static_cast<const void*>(this));
}

TEST_F(ScreensTest, TheHeartsEmptyFromTheFirstSlotAndARevivePopsThemBack) {
  UseCrushOnlyLibrary();
  Build();
  ASSERT_TRUE(StartRunInGame());
  const auto& slots = UIHeartDisplay::Instance()->Slots();
  ASSERT_TRUE(RunUntil([&] { return Director().Lives() < 3; }, 60 * 60));
  Frames(1);
  EXPECT_FALSE(slots[0]->Full());
  EXPECT_TRUE(slots[2]->Full());
  Director().InstantKill = true;
  ASSERT_TRUE(RunUntil([&] { return Director().didReviveThisRun; }, 60 * 60));
  Frames(2);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(slots[std::size_t(i)]->Full()) << i;
}

TEST_F(ScreensTest, TheBarGrowsByAHundredMetresOverHalfASecond) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  UIDistanceDisplay* bar = UIDistanceDisplay::Instance();
  ASSERT_EQ(bar->value_End, 100.0f);
  bar->valueCurrent = 100.0f;  // the runner reaches the bar's end
  Frames(15);                  // a quarter of a second: half way
  EXPECT_GT(bar->value_End, 140.0f);
  EXPECT_LT(bar->value_End, 160.0f);
  Frames(20);
  EXPECT_EQ(bar->value_End, 200.0f);
}

TEST_F(ScreensTest, AFirstLaunchLeavesOnlyTheTitleAndThePrompt) {
  Build();
  Frames(90);  // the blocks' slide of 0.95 s is over
  EXPECT_EQ(Count("LeftBlock"), 0);
  EXPECT_EQ(Count("RightBlock"), 0);
  EXPECT_TRUE(Shows("QUOBBLE"));
  EXPECT_TRUE(Shows("TAP TO START"));
}

// Menu, start, run, pause, resume, game over and back, as the dump shows them.
TEST_F(ScreensTest, TheWholeLoopOfScreens) {
  UseCrushOnlyLibrary();
  WriteRecord(R"({"playedTutorial":true})");  // the menu shows at once
  Build();
  Director().InstantKill = true;
  Frames(90);
  // Its face, the button, the preview and the count of owned skins.
  EXPECT_EQ(Count("LeftBlock/SkinButton"), 4);
  ASSERT_TRUE(StartRunInGame());
  Frames(70);
  EXPECT_FALSE(Shows("QUOBBLE"));
  EXPECT_EQ(Count("IngameBlock/PauseButton"), 3);
  auto* pause = UIManager::Instance()->pauseButton->GetComponent<Menu_PauseButtonLogic>();
  ASSERT_NE(pause, nullptr);
  pause->OnPressed();
  Frames(2);
  EXPECT_EQ(Count("PausePanel"), 3);  // the panel, the play sign's face and the sign
  EXPECT_EQ(Count("Hearts/"), 0) << "the hearts hide while paused";
  const float before = Director().CurRunDist();
  Frames(30);
  EXPECT_EQ(Director().CurRunDist(), before) << "the game stands still";
  pause->OnPressed();
  Frames(2);
  EXPECT_EQ(Count("PausePanel"), 0);
  EXPECT_EQ(Count("Hearts/Heart"), 6);
  ASSERT_TRUE(
      RunUntil([&] { return Director().CurrentGameState() == GameState::Ending; }, 60 * 120));
  Frames(70);
  EXPECT_EQ(Count("IngameBlock"), 0) << "the HUD has slid away";
  ASSERT_TRUE(
      RunUntil([&] { return Director().CurrentGameState() == GameState::InMenu; }, 60 * 120));
  Frames(60);
  EXPECT_TRUE(Shows("QUOBBLE"));
  EXPECT_TRUE(Shows("TAP TO START"));
  EXPECT_EQ(Count("RightBlock/AudioButton"), 3);
}

TEST_F(ScreensTest, AHeldButtonBrightensToItsMostInAFifthOfASecondUnlessTheVelocityIsLocked) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  Frames(70);  // the start flash is over
  ButtonLogic& right = *UIManager::Instance()->rightButton;
  EXPECT_EQ(right.Alpha(), 0.0f);
  const float w = float(scene->screen.width), h = float(scene->screen.height);
  scene->input.SetPointers({{1, {w * 0.9f, h * 0.5f}, true}});
  Frames(12);  // 0.2 s at 8 - 4 alpha per second
  EXPECT_NEAR(right.Alpha(), 0.8f, 0.07f);
  scene->input.ClearPointers();
  Frames(12);
  EXPECT_NEAR(right.Alpha(), 0.0f, 0.07f);
  InputManager::Instance()->VelocityLocked = true;
  scene->input.SetPointers({{1, {w * 0.9f, h * 0.5f}, true}});
  Frames(12);
  EXPECT_EQ(right.Alpha(), 0.0f);
  EXPECT_TRUE(right.IsPressed()) << "still held: the input goes on";
}

TEST_F(ScreensTest, GermanShowsTheGermanTexts) {
  options.language = "German";
  Build();
  Frames(90);
  EXPECT_TRUE(Shows("TIPPEN ZUM STARTEN"));
  ASSERT_TRUE(StartRunInGame());
  Frames(20);
  EXPECT_TRUE(Shows("HALTEN ZUM ANHALTEN"));  // Full Stop, the first roll
  EXPECT_TRUE(Shows("HALTEN ZUM BESCHLEUNIGEN"));
}

// Arabic writes every number on the screen in Arabic digits, through a
// returning player's menu and a whole run: statistics, counts, the HUD's
// distance and time, the post-game tally.
TEST_F(ScreensTest, ArabicWritesEveryNumberInArabicDigits) {
  options.language = "Arabic";
  options.autoplay = true;
  options.start = true;
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "save.json")
      << R"({"playedTutorial":true,"rolledPowerup":true,"coins":1234567,"runs":12,)"
      << R"("stat_dist_total":23500,"stat_dist_farthest":500,"stat_time_total":3725})";
  Build();
  Director().InstantKill = true;  // the run ends at its second crush
  std::set<std::string> numbers;  // the texts shown with a digit
  bool ended = false;
  for (int frame = 0; frame < 12000; frame += 20) {
    Frames(20);
    ended = ended || Director().CurrentGameState() == GameState::Ending;
    for (const std::string& text : Texts()) {
      if (text.find_first_of("0123456789") != std::string::npos)
        ADD_FAILURE() << "frame " << frame << ": " << text;
      // U+0660..U+0669 in UTF-8: D9 A0..D9 A9.
      for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\xD9' && text[i + 1] >= '\xA0' && text[i + 1] <= '\xA9') {
          numbers.insert(text);
          break;
        }
    }
  }
  EXPECT_TRUE(ended) << "the run reached its post-game";
  EXPECT_GE(numbers.size(), 6u) << "the menu, the HUD and the tally show numbers";
}

}  // namespace
}  // namespace quobble
