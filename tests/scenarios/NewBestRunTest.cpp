// The record in the world: the flag at the best distance, and the moment a
// run goes past it (the text over the runner, the music's sting, the bar's burst),
// once a run and only in a run that gets there.

#include <functional>
#include <optional>
#include <string>

#include "camera_fx/SoundManager.h"
#include "core/NewBestManager.h"
#include "localization/TextDatabase.h"
#include "platform/audio/MusicSequencer.h"
#include "platform/ui/UIText.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/ImageColorLogic.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

constexpr int kMinute = 60 * 60;

class NewBestRunTest : public GameFixture {
 protected:
  // A run without smashes over a record of `best` metres, heard (so that the
  // sounds are made) and watched every frame.
  void StartRun(float best, bool playedTutorial = true) {
    audioOut = dataDir / "run.wav";
    std::filesystem::create_directories(dataDir);
    Build();
    ASSERT_TRUE(scene->audio.Audible());
    Director().PauseSmash = true;
    Director().currentPlayerSave.stat_dist_farthest = best;
    if (playedTutorial) {
      ASSERT_TRUE(StartRunInGame());
    } else {
      ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() != nullptr; }, 120));
      Director().StartGame();
    }
  }

  // Frames until `done`, counting the moment's pieces as they appear.
  bool Watch(const std::function<bool()>& done, int limit) {
    return RunUntil(
        [&] {
          Look();
          return done();
        },
        limit);
  }

  void Look() {
    const NewBestManager& newBest = *NewBestManager::Instance();
    if (SceneObject* flag = newBest.Flag(); flag && flag->ActiveInHierarchy()) {
      flagSeen = true;
      flagX = flag->transform.Position().x;
    }
    const bool text = NewBestTextShown();
    texts += text && !textWas;
    textWas = text;
    const bool burst = UIDistanceDisplay::Instance()->burst_best->Object().ActiveSelf();
    bursts += burst && !burstWas;
    burstWas = burst;
    if (texts > 0 && !bestWhenShown) bestWhenShown = Director().CurRunDist();
    const int section = Music().Playing();
    stingsHeard += section == StingSection() && sectionWas != section;
    sectionWas = section;
  }

  const MusicSequencer& Music() const { return *scene->audio.Music(); }
  int StingSection() const { return Music().GetScore().FindSection("newbest"); }

  bool NewBestTextShown() const {
    const std::string& wanted = UIManager::CurrentTexts().newBest;
    for (const Transform* child : UIManager::WorldCanvas()->Children()) {
      const UIText* t = child->Owner().GetComponentInChildren<UIText>();
      if (child->Owner().ActiveInHierarchy() && t && t->Text() == wanted) return true;
    }
    return false;
  }

  // The moment's sting, asked of the music or played as the effect in its place.
  int Stings() const {
    const SoundManager& sound = *SoundManager::Instance();
    return sound.NewBestStings() + sound.PlayCount(SoundManager::Effect::NewBest);
  }

  bool flagSeen = false;
  float flagX = 0.0f;  // world x of the flag, last seen
  int texts = 0, bursts = 0;
  bool textWas = false, burstWas = false;
  int stingsHeard = 0;  // times the music went into its new-best sting
  int sectionWas = -1;
  std::optional<float> bestWhenShown;  // m, the run distance as the text appeared
};

TEST_F(NewBestRunTest, PassingTheRecordShowsTheFlagThenTheMomentOnce) {
  constexpr float kBest = 80.0f;
  StartRun(kBest);
  ASSERT_TRUE(Watch([&] { return Director().CurRunDist() > kBest + 60.0f; }, 5 * kMinute));
  ASSERT_TRUE(flagSeen);
  EXPECT_NEAR(flagX - Director().StartPos().x, kBest, 1.0f) << "on the column of the record";
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(bursts, 1);
  EXPECT_EQ(Stings(), 1);
  EXPECT_EQ(stingsHeard, 1) << "the music plays the sting";
  EXPECT_EQ(SoundManager::Instance()->PlayCount(SoundManager::Effect::NewBest), 0)
      << "no effect over the music's sting";
  EXPECT_EQ(Music().Playing(), Music().GetScore().FindSection("run")) << "and goes back to the run";
  ASSERT_TRUE(bestWhenShown);
  EXPECT_NEAR(*bestWhenShown, kBest, 1.0f) << "as the runner goes past the flag";
  EXPECT_TRUE(UIDistanceDisplay::Instance()->mark_best->Owner().ActiveSelf())
      << "the marker itself stays";
}

TEST_F(NewBestRunTest, WithTheMusicAtNoVolumeTheEffectStandsInForTheSting) {
  constexpr float kBest = 80.0f;
  StartRun(kBest);
  SoundManager::Instance()->SetMusicVolume(0.0f);
  ASSERT_TRUE(Watch([&] { return Director().CurRunDist() > kBest + 20.0f; }, 5 * kMinute));
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(stingsHeard, 0);
  EXPECT_EQ(SoundManager::Instance()->PlayCount(SoundManager::Effect::NewBest), 1);
}

// The flag is laid ahead of the runner, and the run ends (as at the last
// heart) before the runner gets there.
TEST_F(NewBestRunTest, ARunThatEndsShortOfTheRecordShowsTheFlagButNoMoment) {
  constexpr float kBest = 200.0f;
  StartRun(kBest);
  ASSERT_TRUE(Watch([&] { return flagSeen; }, 3 * kMinute));
  ASSERT_LT(Director().CurRunDist(), kBest - 10.0f) << "the flag is laid ahead of the runner";
  Director().EndGame();
  // Watched through the run's end until the menu is back.
  ASSERT_TRUE(Watch([&] { return Director().CurrentGameState() == GameState::InMenu; }, kMinute));
  EXPECT_FALSE(NewBestManager::Instance()->Beaten());
  EXPECT_EQ(texts + bursts + Stings(), 0);
}

TEST_F(NewBestRunTest, ARecordUnderFiftyMetresHasNoFlag) {
  constexpr float kBest = NewBestManager::kMinimumBest - 1.0f;
  StartRun(kBest);
  Watch([] { return false; }, 40 * 60);
  EXPECT_GT(Director().CurRunDist(), kBest);
  EXPECT_FALSE(flagSeen);
  EXPECT_EQ(texts + bursts + Stings(), 0);
}

TEST_F(NewBestRunTest, ARunThatStartsWithTheTutorialHasNoFlag) {
  StartRun(60.0f, false);
  Watch([] { return false; }, 40 * 60);
  EXPECT_FALSE(flagSeen);
  EXPECT_EQ(texts + bursts + Stings(), 0);
}

}  // namespace
}  // namespace quobble
