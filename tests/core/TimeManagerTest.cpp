/*
 * Checks how TimeManager combines its registered modifiers and the pause into one time scale,
 * which also lands in scene.time.timeScale. Modifiers are passed by pointer and told apart by
 * identity, so the tests keep each one alive while it is registered. One test runs a table of
 * combinations in fresh scenes, the other adds, pauses, resumes and removes on a single manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/TimeManager.h"

namespace quobble {
namespace {

struct ScaleCase {
  const char* name;
  std::vector<std::pair<modifierType, float>> modifiers;
  bool paused;
  float expected;
};

TEST(TimeManager, RecalculatesTheScaleFromItsModifiers) {
  // Multiplicative values are summed before they apply: three of 0.2 give 1 + 0.6 = 1.6, not 1.2
  // cubed = 1.728. The additive 0.5 comes on top of 1.2 and gives 1.7, not 1.5 x 1.2 = 1.8. A
  // fixed value overrides the additive one, even when that was added in between.
  const std::vector<ScaleCase> cases = {
      {"none", {}, false, 1.0f},
      {"one stage", {{modifierType::multiplicative, 0.2f}}, false, 1.2f},
      {"three stages",
       {{modifierType::multiplicative, 0.2f},
        {modifierType::multiplicative, 0.2f},
        {modifierType::multiplicative, 0.2f}},
       false,
       1.6f},
      {"paused in stage 2",
       {{modifierType::multiplicative, 0.2f}, {modifierType::multiplicative, 0.2f}},
       true,
       0.0f},
      {"additive with multiplicative",
       {{modifierType::additive, 0.5f}, {modifierType::multiplicative, 0.2f}},
       false,
       1.7f},
      {"last fixed value wins",
       {{modifierType::fixedvalue, 3.0f},
        {modifierType::additive, 1.0f},
        {modifierType::fixedvalue, 0.5f}},
       false,
       0.5f},
  };
  for (const ScaleCase& c : cases) {
    Scene scene;
    TimeManager* time = scene.CreateObject("Time").AddComponent<TimeManager>();
    // Each modifier has its own heap allocation, so its address stays the same when the vector
    // grows.
    std::vector<std::unique_ptr<TimeModifier>> owned;
    for (const auto& [type, value] : c.modifiers) {
      owned.push_back(std::make_unique<TimeModifier>(type, value));
      time->AddTimeModifier(owned.back().get());
    }
    if (c.paused) time->PauseTime();
    EXPECT_FLOAT_EQ(time->CurrentTimeScale(), c.expected) << c.name;
    EXPECT_FLOAT_EQ(scene.time.timeScale, c.expected) << c.name;
  }
}

TEST(TimeManager, ResumeRestoresTheStagesAndDuplicatesCountOnce) {
  Scene scene;
  TimeManager* time = scene.CreateObject("Time").AddComponent<TimeManager>();
  TimeModifier stage1(modifierType::multiplicative, 0.2f);
  TimeModifier stage2(modifierType::multiplicative, 0.2f);
  time->AddTimeModifier(&stage1);
  time->AddTimeModifier(&stage1);  // the same object again: no effect
  time->AddTimeModifier(&stage2);
  time->PauseTime();
  EXPECT_FLOAT_EQ(scene.time.timeScale, 0.0f);
  time->ResumeTime();
  // The modifiers stay registered through the pause: 1 + 0.2 + 0.2 = 1.4. Counting stage1 twice
  // would give 1.6.
  EXPECT_FLOAT_EQ(scene.time.timeScale, 1.4f);
  // Equal in value but another object: removing it changes nothing.
  TimeModifier stranger(modifierType::multiplicative, 0.2f);
  time->RemoveTimeModifier(&stranger);
  EXPECT_FLOAT_EQ(scene.time.timeScale, 1.4f);
  // One removal is enough although stage1 was added twice, and stage2 alone leaves 1.2.
  time->RemoveTimeModifier(&stage1);
  EXPECT_FLOAT_EQ(scene.time.timeScale, 1.2f);
}

}  // namespace
}  // namespace quobble
