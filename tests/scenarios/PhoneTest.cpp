// What makes the game playable on a phone, in the real game: the pause
// screen's end of a run, the cover that asks for a landscape view, and the
// settings' language choice.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/ComfortManager.h"
#include "core/GlobalSettings.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "persistence/ComfortSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/Menu_LanguageButtonLogic.h"
#include "ui/Menu_PauseButtonLogic.h"
#include "ui/Menu_SettingsButtonLogic.h"
#include "ui/TextColorLogic.h"
#include "ui/UIManager.h"
#include "ui/UITurnScreenLogic.h"

namespace quobble {
namespace {

class PhoneTest : public GameFixture {
 protected:
  // The game as a player has it: the cover asks to turn a tall screen.
  void BuildForAPlayer() {
    Build();
    UITurnScreenLogic::Instance()->shownToPlayer = true;
  }
  Menu_PauseButtonLogic& Pause() {
    return *UIManager::Instance()->pauseButton->GetComponent<Menu_PauseButtonLogic>();
  }
  // Pauses by the pause button and ends the run by the pause screen's control.
  void EndRunFromThePauseScreen() {
    Tap(Pause());
    ASSERT_TRUE(Pause().isPaused);
    ASSERT_TRUE(Pause().endRunButton->Object().ActiveInHierarchy());
    Tap(*Pause().endRunButton);
  }
  nlohmann::json StoredSettings() const {
    std::ifstream in(dataDir / ComfortSettings::kFileName);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }
  const std::string& StartText() { return UIManager::Instance()->StartGameText->myText()->Text(); }
};

// [End of a run]

// The run ends where the runner stands: its distance and time are counted
// once, as a game over counts them, the record's best is that distance, no
// crush is counted, and the post-game stretch lays a medal per 10 m run
// (each paid twice).
TEST_F(PhoneTest, EndingARunCountsItOnceAndThePostGamePaysItsDistance) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  Director().PauseSmash = true;  // no smash to wait for
  Frames(60 * 8);
  const PlayerSave before = Director().currentPlayerSave;
  const float runnerX = Director().MainRunner()->transform.Position().x;
  EndRunFromThePauseScreen();
  ASSERT_EQ(Director().CurrentGameState(), GameState::Ending);
  EXPECT_FALSE(Pause().isPaused) << "the game is not left frozen";
  const PlayerSave& record = Director().currentPlayerSave;
  const int coinsAtTheEnd = record.coins;
  const float distance = Director().lastRunDist;
  EXPECT_NEAR(distance, runnerX - Director().StartPos().x, 1.0f);
  EXPECT_GT(distance, 10.0f);
  EXPECT_EQ(record.runs, before.runs);  // counted when the run started
  EXPECT_FLOAT_EQ(record.stat_dist_farthest, distance);
  EXPECT_NEAR(record.stat_time_total - before.stat_time_total, Director().lastRunTime, 1e-3);
  EXPECT_EQ(record.stat_death_count, before.stat_death_count);
  ASSERT_EQ(record.deathList.size(), before.deathList.size() + 1);
  EXPECT_FLOAT_EQ(record.deathList.back(), distance);
  EXPECT_EQ(Director().Lives(), 0);
  EXPECT_FALSE(Director().didRevive) << "no revive";

  ASSERT_TRUE(
      RunUntil([&] { return Director().CurrentGameState() == GameState::InMenu; }, 60 * 60));
  const int medals = int(std::floor(distance / float(GlobalSettings::distanceToMedals)));
  EXPECT_EQ(record.coins - coinsAtTheEnd, 2 * medals) << "the stretch pays each medal twice";
  EXPECT_FLOAT_EQ(record.stat_time_total - before.stat_time_total, Director().lastRunTime);
  EXPECT_EQ(record.deathList.size(), before.deathList.size() + 1);
  // The record on disk holds the run.
  const std::optional<PlayerSave> stored = Director().Storage().Load();
  ASSERT_TRUE(stored);
  EXPECT_FLOAT_EQ(stored->stat_dist_farthest, distance);
  EXPECT_EQ(stored->coins, record.coins);
}

// Asked during a smash, the end waits for the smash to play out (which
// counts its own crush, if any) and then ends the run once.
TEST_F(PhoneTest, AnEndAskedDuringASmashWaitsForItAndEndsTheRunOnce) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  Frames(60);
  Director().StartSmash(true);
  ASSERT_TRUE(RunUntil([&] { return Director().isPerformingSmashRoutine; }, 10));
  EndRunFromThePauseScreen();
  EXPECT_TRUE(Director().EndRunRequested());
  EXPECT_EQ(Director().CurrentGameState(), GameState::InGame);
  const PlayerSave before = Director().currentPlayerSave;
  ASSERT_TRUE(
      RunUntil([&] { return Director().CurrentGameState() == GameState::Ending; }, 60 * 20));
  EXPECT_FALSE(Director().EndRunRequested());
  const PlayerSave& record = Director().currentPlayerSave;
  EXPECT_FLOAT_EQ(record.stat_dist_farthest, Director().lastRunDist);
  EXPECT_EQ(record.deathList.back(), Director().lastRunDist);
  EXPECT_LE(record.deathList.size(), before.deathList.size() + 2);
  // Asked again (or outside a run) it changes nothing.
  Director().RequestEndRun();
  Frames(10);
  EXPECT_EQ(Director().CurrentGameState(), GameState::Ending);
  EXPECT_EQ(record.runs, before.runs);
}

// [Turn your phone]

// Upright, the cover shows and the run's time stands still; back in
// landscape it hides and the same run goes on from where it stood. The pause
// screen is not shown for it.
TEST_F(PhoneTest, AnUprightScreenHoldsTheRunBehindTheCoverUntilTurnedBack) {
  BuildForAPlayer();
  ASSERT_TRUE(StartRunInGame());
  Frames(60);
  UITurnScreenLogic& turn = *UITurnScreenLogic::Instance();
  EXPECT_FALSE(turn.cover->ActiveSelf());
  SceneObject* runner = Director().MainRunner();
  scene->screen = Screen::Whole(1125, 2436);
  Frames(1);
  ASSERT_TRUE(turn.cover->ActiveSelf());
  EXPECT_EQ(turn.text->Text(), TextDatabase::CurrentTexts().turn_window) << "no touch yet";
  const float x = runner->transform.Position().x;
  const float time = scene->time.time;
  const float lastSmash = Director().lastSmashTime;
  Frames(60 * 10);
  EXPECT_FLOAT_EQ(runner->transform.Position().x, x);
  EXPECT_FLOAT_EQ(scene->time.time, time);
  EXPECT_EQ(Director().lastSmashTime, lastSmash);
  // A finger on the cover: the line asks to turn the phone, and nothing under it is pressed.
  TapAt({500.0f, 1200.0f}, 1);
  EXPECT_EQ(turn.text->Text(), TextDatabase::CurrentTexts().turn_phone);
  EXPECT_FALSE(Pause().isPaused);

  scene->screen = Screen::Whole(2436, 1125);
  Frames(30);
  EXPECT_FALSE(turn.cover->ActiveSelf());
  EXPECT_EQ(Director().CurrentGameState(), GameState::InGame);
  EXPECT_EQ(Director().MainRunner(), runner);
  EXPECT_GT(runner->transform.Position().x, x);
  EXPECT_FALSE(Pause().isPaused);
}

// In the menu the cover simply comes and goes, and nothing starts a run
// behind it; a run paused by the player stays paused after turning back.
TEST_F(PhoneTest, TheCoverLeavesTheMenuAndAPausedRunAsTheyWere) {
  BuildForAPlayer();
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->Initialized(); }, 600));
  Frames(60);
  UITurnScreenLogic& turn = *UITurnScreenLogic::Instance();
  scene->screen = Screen::Whole(390, 844);
  Frames(2);
  EXPECT_TRUE(turn.cover->ActiveSelf());
  // Neither a tap nor the start keys start a run behind it.
  TapAt({195.0f, 422.0f});
  scene->input.SetKey(Key::Enter, true);
  Frames(1);
  scene->input.SetKey(Key::Enter, false);
  Frames(1);
  EXPECT_EQ(Director().CurrentGameState(), GameState::InMenu);
  scene->screen = Screen::Whole(844, 390);
  Frames(2);
  EXPECT_FALSE(turn.cover->ActiveSelf());
  EXPECT_EQ(Director().CurrentGameState(), GameState::InMenu);
  EXPECT_GT(scene->time.timeScale, 0.0f);

  ASSERT_TRUE(StartRunInGame());
  Pause().OnPressed();
  scene->screen = Screen::Whole(390, 844);
  Frames(2);
  scene->screen = Screen::Whole(844, 390);
  Frames(2);
  EXPECT_TRUE(Pause().isPaused);
  EXPECT_EQ(scene->time.timeScale, 0.0f);
  Pause().OnPressed();
  EXPECT_GT(scene->time.timeScale, 0.0f);
}

// [Language choice]

TEST(LanguageChoices, TheDevicesLanguageComesFirstAndEveryOtherOnce) {
  for (SystemLanguage device :
       {SystemLanguage::German, SystemLanguage::Unknown, SystemLanguage::Chinese}) {
    const std::vector<SystemLanguage> choices = Menu_LanguageButtonLogic::Choices(device);
    const SystemLanguage first =
        device == SystemLanguage::German ? SystemLanguage::German : SystemLanguage::English;
    EXPECT_EQ(choices.front(), first);
    EXPECT_EQ(std::set<SystemLanguage>(choices.begin(), choices.end()).size(), choices.size());
    EXPECT_EQ(choices.size(), std::size_t(kSystemLanguageCount - 2));  // no Unknown, no Chinese
    EXPECT_EQ(std::count(choices.begin(), choices.end(), SystemLanguage::Chinese), 0);
  }
}

// The row steps through the languages by touch and by keys; each step
// switches the shown texts and fonts at once and stores the choice, which
// the next launch starts in. The device's language is stored as no choice.
TEST_F(PhoneTest, TheLanguageRowSwitchesTheGameAtOnceAndTheChoiceHolds) {
  Build();
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->Initialized(); }, 600));
  Director().currentPlayerSave.playedTutorial = true;
  UIManager::Instance()->ShowMenu();
  Frames(90);
  Menu_SettingsButtonLogic& settings = *Menu_SettingsButtonLogic::Instance();
  MultilanguageManager& languages = *MultilanguageManager::Instance();
  const SystemLanguage device = languages.deviceLanguage;
  const std::vector<SystemLanguage> choices = Menu_LanguageButtonLogic::Choices(device);
  Tap(settings);
  ASSERT_TRUE(settings.IsOpen());
  Menu_LanguageButtonLogic& row = *Menu_LanguageButtonLogic::Instance();
  EXPECT_EQ(row.nameText->Text(), "English");
  // The left arrow goes round to the last language, Traditional Chinese, in its own font.
  Tap(*row.previousButton);
  ASSERT_EQ(languages.currentSystemLanguage, choices.back());
  EXPECT_EQ(row.nameText->Text(), "繁體中文");
  EXPECT_EQ(row.nameText->font, "NotoSansCJKtc-Bold");
  // The Right key steps forward (back to the first), the row itself too.
  for (int frame = 0; frame < 4; ++frame) {
    scene->input.SetKey(Key::Right, frame < 2);
    Frames(1);
  }
  EXPECT_EQ(languages.currentSystemLanguage, choices.front());
  EXPECT_FALSE(StoredSettings().contains("language")) << "the device's own";
  for (int i = 0; i < 50 && languages.currentSystemLanguage != SystemLanguage::Arabic; ++i)
    Tap(*row.rowButton);
  ASSERT_EQ(languages.currentSystemLanguage, SystemLanguage::Arabic);
  EXPECT_EQ(row.nameText->Text(), "العربية");
  EXPECT_EQ(settings.motionText->Text(), TextDatabase::CurrentTexts().settings_reducedMotion);
  EXPECT_EQ(settings.motionText->font, "NotoSansArabic-Bold");
  EXPECT_EQ(StoredSettings()["language"], "Arabic");
  for (int i = 0; i < 50 && languages.currentSystemLanguage != SystemLanguage::German; ++i)
    Tap(*row.nextButton);
  ASSERT_EQ(languages.currentSystemLanguage, SystemLanguage::German);
  EXPECT_EQ(StoredSettings()["language"], "German");
  EXPECT_EQ(settings.motionText->Text(), "WENIGER BEWEGUNG");
  EXPECT_EQ(settings.motionText->font, "") << "back to the default font";
  EXPECT_EQ(StartText(), TextDatabase::CurrentTexts().tapToStart);
  EXPECT_EQ(StartText(), "TIPPEN ZUM STARTEN");
  EXPECT_TRUE(settings.IsOpen());
  EXPECT_EQ(Director().CurrentGameState(), GameState::InMenu);

  scene.reset();
  Build();
  Frames(2);
  EXPECT_EQ(MultilanguageManager::Instance()->currentSystemLanguage, SystemLanguage::German);
  EXPECT_EQ(StartText(), "TIPPEN ZUM STARTEN");
  // The command line still names the language of its session.
  scene.reset();
  options.language = "Thai";
  Build();
  EXPECT_EQ(MultilanguageManager::Instance()->currentSystemLanguage, SystemLanguage::Thai);
}

}  // namespace
}  // namespace quobble
