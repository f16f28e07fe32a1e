#include <gtest/gtest.h>

#include <vector>

#include "core/InputManager.h"
#include "core/PressAndHold.h"

namespace quobble {
namespace {

// A scene with the input manager and a recorder of its events.
class InputManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.CreateObject("Input").AddComponent<InputManager>();
    InputManager::OnButtonPressed.Subscribe([this](buttonType bt) { seen.push_back(bt); }, this);
  }
  void TearDown() override { InputManager::OnButtonPressed.Unsubscribe(this); }
  void Frame() { scene.Frame(1.0f / 60.0f); }

  Scene scene;
  std::vector<buttonType> seen;
};

TEST_F(InputManagerTest, HeldKeysRaiseOneEventEachFrameDecelerateFirst) {
  scene.input.SetKey(Key::Right, true);
  scene.input.SetKey(Key::Left, true);
  Frame();
  Frame();
  const std::vector<buttonType> expected = {buttonType::decelerate, buttonType::accelerate,
                                            buttonType::decelerate, buttonType::accelerate};
  EXPECT_EQ(seen, expected);
}

TEST_F(InputManagerTest, GamepadDpadAndTriggersCountAsHeld) {
  scene.input.padLeft = true;
  scene.input.rightTrigger = 0.4f;  // not far enough
  Frame();
  scene.input.padLeft = false;
  scene.input.rightTrigger = 0.9f;
  Frame();
  const std::vector<buttonType> expected = {buttonType::decelerate, buttonType::accelerate};
  EXPECT_EQ(seen, expected);
}

TEST(InputManager, NoSubscribersNothingFails) {
  Scene scene;
  InputManager* input = scene.CreateObject("Input").AddComponent<InputManager>();
  scene.input.SetKey(Key::Left, true);
  scene.Frame(1.0f / 60.0f);
  input->ButtonPressed(buttonType::accelerate);
  EXPECT_EQ(InputManager::OnButtonPressed.Count(), 0u);
}

// Holds the pointer for `seconds` of real time in 0.1 s frames, with the game
// paused, optionally sliding off the element halfway.
int FiresAfterHolding(float seconds, bool exitHalfway) {
  Scene scene;
  scene.time.timeScale = 0.0f;
  PressAndHold* hold = scene.CreateObject("Hold").AddComponent<PressAndHold>();
  int fired = 0;
  hold->action.push_back([&fired] { ++fired; });
  hold->OnPointerDown();
  const int frames = static_cast<int>(seconds * 10.0f + 0.5f);
  for (int i = 0; i < frames; ++i) {
    if (exitHalfway && i == frames / 2) hold->OnPointerExit();
    scene.Frame(0.1f);
  }
  hold->OnPointerUp();
  return fired;
}

TEST(PressAndHold, FiresOncePastTheWaitInRealTime) {
  EXPECT_EQ(FiresAfterHolding(4.9f, false), 0);
  EXPECT_EQ(FiresAfterHolding(5.1f, false), 1);
  EXPECT_EQ(FiresAfterHolding(12.0f, false), 1);  // holding on does not repeat
  EXPECT_EQ(FiresAfterHolding(8.0f, true), 0);    // sliding off resets the count
}

}  // namespace
}  // namespace quobble
