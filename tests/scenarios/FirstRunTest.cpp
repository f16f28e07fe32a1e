// A new player's first run, on the real scene with the bot playing: the
// tutorial opens each prompt while its side is taken and shows its hint over
// the place it means, and the run after it meets many patterns, not one.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/InputManager.h"
#include "platform/physics/Collider.h"
#include "runner/RunnerPhysicsLogic.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"
#include "terrain/BlockPattern_StartTutorial.h"
#include "terrain/SmashTrigger.h"
#include "terrain/TutorialTrigger.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

class FirstRunTest : public GameFixture {
 protected:
  void TearDown() override {
    BlockManager::OnPatternSpawned.Unsubscribe(static_cast<const void*>(this));
    GameFixture::TearDown();
  }

  template <typename T>
  std::vector<T*> Live() const {
    std::vector<T*> found;
    for (const auto& object : scene->Objects())
      if (object->ActiveInHierarchy())
        if (T* t = object->GetComponent<T>()) found.push_back(t);
    return found;
  }
};

// The run arrives sprinting at 7 in state Starting, which takes no input; a
// prompt that opened then asked for a side the runner ignored.
TEST_F(FirstRunTest, EachTutorialPromptOpensWhileItsSideIsTaken) {
  options.autoplay = true;
  options.start = true;
  Build();
  std::map<const TutorialTrigger*, bool> seen;
  int prompts = 0;
  for (int frame = 0; frame < 60 * 60 && !Director().currentPlayerSave.playedTutorial; ++frame) {
    Frames(1);
    for (const TutorialTrigger* t : Live<TutorialTrigger>()) {
      if (!t->CanPress() || seen[t]) continue;
      seen[t] = true;
      ++prompts;
      const bool slow = t->buttonType == buttonType::decelerate;
      SCOPED_TRACE(slow ? "slow-down prompt" : "speed-up prompt");
      EXPECT_EQ(Director().CurrentGameState(), GameState::Tutorial) << "frame " << frame;
      const InputManager& input = *InputManager::Instance();
      EXPECT_TRUE(slow ? input.tutorialCanDecelerate : input.tutorialCanAccelerate);
      const RunnerPhysicsLogic* runner = Director().MainRunnerPhysicsLogic();
      ASSERT_NE(runner, nullptr);
      if (!slow) {
        EXPECT_LE(runner->CurrentVelocity(), 4.5f) << "at the normal velocity, not sprinting";
      }
    }
  }
  EXPECT_EQ(prompts, 2) << "a speed-up and a slow-down prompt";
  EXPECT_TRUE(Director().currentPlayerSave.playedTutorial);
}

// "Hide here" stands over the tutorial's smash trigger, the place where the
// runner is safe when the ceiling comes down, not columns before it.
TEST_F(FirstRunTest, TheHideHintStandsOverTheTutorialsSmashPoint) {
  options.start = true;
  Build();
  BlockPattern_StartTutorial* tutorial = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        const auto found = Live<BlockPattern_StartTutorial>();
        tutorial = found.empty() ? nullptr : found.front();
        return tutorial != nullptr;
      },
      600));
  ASSERT_NE(tutorial->hidePosition, nullptr);
  const float hint = tutorial->hidePosition->Position().x;
  int smashPoints = 0;
  for (const SmashTrigger* t : Live<SmashTrigger>()) {
    if (!t->tutorial) continue;
    ++smashPoints;
    const Collider* area = t->Object().GetComponent<Collider>();
    ASSERT_NE(area, nullptr);
    const float centre = t->GetTransform().Position().x + area->offset.x;
    EXPECT_NEAR(hint, centre, area->size.x * 0.5f) << "the hint over the trigger's area";
  }
  EXPECT_EQ(smashPoints, 1);
}

// A first-ever run draws only custom patterns until its first stage, at the
// difficulty the stage has reached. With custom patterns at one end of the
// range only, it drew the hardest of them over and over (27 of 33).
TEST_F(FirstRunTest, AFirstEverRunMeetsManyPatternsNoneOfThemMostly) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    BlockManager::OnPatternSpawned.Unsubscribe(static_cast<const void*>(this));
    BuildBotGame(seed);
    std::map<std::string, int> drawn;
    int total = 0;
    BlockManager::OnPatternSpawned.Subscribe(
        [&](BlockPattern* p, float, float) {
          const std::string name = p->Object().Name();
          if (name.find("Special") != std::string::npos ||
              name.find("Landmark") != std::string::npos)
            return;
          ++drawn[name];
          ++total;
        },
        this);
    // Until the run ends or leaves its first stage, where ordinary patterns join.
    ASSERT_TRUE(
        RunUntil([&] { return Director().CurrentGameState() == GameState::InGame; }, 60 * 60));
    RunUntil(
        [&] {
          return Director().CurrentGameState() != GameState::InGame ||
                 Director().CurrentStage() > 0;
        },
        60 * 60 * 10);
    ASSERT_GE(total, 8);
    EXPECT_GE(drawn.size(), 8u);
    for (const auto& [name, count] : drawn)
      EXPECT_LE(count * 4, total) << name << " is " << count << " of " << total;
  }
}

}  // namespace
}  // namespace quobble
