// The vibrations of a run in the real game: a crush thumps, the last heart
// beats its pattern, and the settings' switch silences them all.

#include <vector>

#include "core/ComfortManager.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

constexpr int kMinute = 60 * 60;

// Keeps the length in steps of each vibration played.
struct RecordingHaptics : HapticsOutput {
  std::vector<int>* played;
  explicit RecordingHaptics(std::vector<int>* into) : played(into) {}
  void Play(const Vibration& v) override { played->push_back(v.count); }
};

class HapticsRunTest : public GameFixture {
 protected:
  // A run on crush columns only, to its end: every smash crushes the runner.
  void PlayToTheEnd(bool vibration) {
    UseCrushOnlyLibrary();
    Build();
    scene->haptics.SetOutput(std::make_unique<RecordingHaptics>(&played));
    ComfortManager::Instance()->SetVibration(vibration);
    ASSERT_TRUE(StartRunInGame());
    ASSERT_TRUE(
        RunUntil([&] { return Director().CurrentGameState() == GameState::Ending; }, 5 * kMinute));
  }
  std::vector<int> played;
};

TEST_F(HapticsRunTest, EachCrushThumpsAndEachLastHeartPlaysItsPattern) {
  PlayToTheEnd(true);
  const int deaths = Director().currentPlayerSave.stat_death_count;
  ASSERT_EQ(int(played.size()), deaths) << "one vibration per crush";
  const int patterns =
      int(std::count_if(played.begin(), played.end(), [](int n) { return n > 1; }));
  EXPECT_EQ(patterns, 2) << "the last heart before the revive and the last of the run";
  EXPECT_GT(played.back(), 1) << "the run ends on the pattern";
  EXPECT_EQ(scene->haptics.Count(), deaths) << "the summary's count";
}

TEST_F(HapticsRunTest, TheSwitchOffSilencesEveryVibrationAndIsStored) {
  PlayToTheEnd(false);
  EXPECT_GT(Director().currentPlayerSave.stat_death_count, 0);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(scene->haptics.Count(), 0);
  EXPECT_FALSE(ComfortSettings::Load(scene->files).vibration);
}

}  // namespace
}  // namespace quobble
