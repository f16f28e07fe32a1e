// Checks of the authored library in content/Templates/Patterns/.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "terrain/BlockManager.h"
#include "terrain/PatternLoader.h"

namespace quobble {
namespace {

// The library is read once for the whole suite and shared by its tests, which must therefore only
// read it.
class PatternLibraryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The capture has to exist before the load, and it counts only what is logged while this
    // function runs.
    LogCapture log;
    library = PatternLoader::LoadFolder(Resources());
    warnings = log.CountOf(LogType::Warning);
  }
  // Returns a pointer into the shared vector, or null when no pattern has exactly this name.
  static const PatternData* Find(const std::string& name) {
    for (const PatternData& p : library)
      if (p.name == name) return &p;
    return nullptr;
  }
  // The markers are searched for anywhere in the name, so a pattern counts as ordinary only when
  // it contains neither.
  static bool Ordinary(const PatternData& p) {
    return p.name.find(BlockManager::patternSpecial) == std::string::npos &&
           p.name.find(BlockManager::patternLandmark) == std::string::npos;
  }
  static int Count(const PatternData& p, TriggerKind kind) {
    return int(std::count_if(p.triggers.begin(), p.triggers.end(),
                             [kind](const TriggerData& t) { return t.kind == kind; }));
  }

  static inline std::vector<PatternData> library;
  static inline std::size_t warnings = 0;
};

TEST_F(PatternLibraryTest, LoadsCleanlyAndEveryPatternJoinsFlush) {
  EXPECT_EQ(warnings, 0u);
  for (const PatternData& p : library) {
    // Points 0 and 1 of a floor outline are the left and right ends of its surface. With the first
    // column starting at height 0 and the last one ending at 0, patterns can follow each other in
    // any order without a step.
    const std::vector<Vec2>& first = p.floor.front();
    EXPECT_EQ(first[0], (Vec2{-0.5f, 0.0f})) << p.name;
    EXPECT_FLOAT_EQ(first[1].x, 0.5f) << p.name;
    EXPECT_FLOAT_EQ(p.floor.back()[1].y, 0.0f) << p.name << " ends where it began";
    for (int i = 0; i < p.Width(); ++i) {
      const float gap = p.Clearance(i);
      // A column either kills, at 2 or less, or is clearly open, from 2.5 to 4. A gap such as 2.2
      // fails, because it would look nearly deadly and yet be harmless.
      EXPECT_TRUE(gap <= 2.0f || (gap >= 2.5f && gap <= 4.0f)) << p.name << " column " << i;
    }
  }
}

TEST_F(PatternLibraryTest, OrdinaryPatternsCoverEveryDifficultyAndRating) {
  // Sets drop repeats and keep the values sorted, which the walk over neighbouring difficulties
  // below relies on.
  std::set<float> difficulties;
  std::set<VisualDifficulty> ratings;
  int ordinary = 0, custom = 0;
  for (const PatternData& p : library) {
    if (!Ordinary(p)) continue;
    ++ordinary;
    custom += p.customPattern ? 1 : 0;
    difficulties.insert(p.Difficulty());
    ratings.insert(p.rating);
  }
  EXPECT_GE(ordinary, 80);
  EXPECT_GE(custom, 15);
  // Four distinct ratings with Unrated ruled out on the next line means that each real rating
  // occurs.
  EXPECT_EQ(ratings.size(), 4u);
  EXPECT_EQ(ratings.count(VisualDifficulty::Unrated), 0u);
  ASSERT_FALSE(difficulties.empty());
  EXPECT_EQ(*difficulties.begin(), 0.0f);
  EXPECT_GE(*difficulties.rbegin(), 32.0f);
  EXPECT_LE(*difficulties.rbegin(), 34.0f);
  // Each distinct difficulty may lie at most 2 above the one before: 3 followed by 4.5 passes, 3
  // followed by 5.5 fails. The first step is 0, since the lowest value is 0.
  float previous = 0.0f;
  for (float d : difficulties) {
    EXPECT_LE(d - previous, 2.0f) << "gap below " << d;
    previous = d;
  }
}

TEST_F(PatternLibraryTest, SpecialPatternsCarryTheirTriggersAndAnchors) {
  const PatternData* start = Find(BlockManager::pattern_start);
  const PatternData* tutorial = Find(BlockManager::pattern_tutorial);
  const PatternData* postgame = Find(BlockManager::pattern_postGame);
  const PatternData* enterMenu = Find(BlockManager::pattern_enterMenu);
  // The assertion leaves the test when a pattern is absent, so the dereferences below never meet a
  // null pointer.
  ASSERT_TRUE(Find(BlockManager::pattern_menu) && start && tutorial && postgame && enterMenu);
  // Start lines at the left edge of column 10 and 50.
  ASSERT_EQ(Count(*start, TriggerKind::Start), 1);
  // Columns are centred on whole numbers, so column 10 begins at 9.5. Index 0 also requires the
  // start line to be the first trigger listed.
  EXPECT_FLOAT_EQ(start->triggers[0].position.x, 9.5f);
  for (const char* a : {"position1", "position2", "position3", "flag"}) {
    EXPECT_TRUE(start->FindAnchor(a)) << a;
    EXPECT_TRUE(tutorial->FindAnchor(a)) << a;
  }
  EXPECT_EQ(Count(*tutorial, TriggerKind::Start), 1);
  // Here the start line has to be the last trigger listed, at 50 - 0.5.
  EXPECT_FLOAT_EQ(tutorial->triggers.back().position.x, 49.5f);
  int prompts[2] = {0, 0}, last = 0, speed = 0;
  for (const TriggerData& t : tutorial->triggers) {
    if (t.kind != TriggerKind::Tutorial) continue;
    // The order of the tests matters: a last trigger counts only as last, even if it is a button
    // trigger too. Button types index an array of two, so they must be 0 or 1.
    if (t.isLastTrigger)
      ++last;
    else if (t.isButtonTrigger)
      ++prompts[t.buttonType];
    else
      ++speed;
  }
  EXPECT_EQ(last, 1);
  EXPECT_GE(speed, 1);
  EXPECT_GE(prompts[0], 1);
  EXPECT_GE(prompts[1], 1);
  EXPECT_EQ(Count(*tutorial, TriggerKind::Smash), 1);
  EXPECT_EQ(Count(*enterMenu, TriggerKind::Menu), 1);
  EXPECT_EQ(Count(*postgame, TriggerKind::Postgame), 2);
  EXPECT_TRUE(postgame->FindAnchor("stat1Pos") && postgame->FindAnchor("stat2Pos"));
  EXPECT_GE(postgame->Width(), 8);
  int landmarks = 0;
  for (const PatternData& p : library) {
    if (p.name.find(BlockManager::patternLandmark) == std::string::npos) continue;
    ++landmarks;
    EXPECT_TRUE(p.FindAnchor("sign")) << p.name;
    // A landmark needs at least one smash trigger flagged as such; its other triggers are free.
    EXPECT_TRUE(std::any_of(p.triggers.begin(), p.triggers.end(), [](const TriggerData& t) {
      return t.kind == TriggerKind::Smash && t.landmark;
    })) << p.name;
  }
  EXPECT_GE(landmarks, 3);
}

}  // namespace
}  // namespace quobble
