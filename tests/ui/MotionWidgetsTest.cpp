// The motion widgets on a bare scene at 60 frames per second: slides that
// turn round, prompts that vanish, counters that ease once, shines that do
// not stack, and panels fitted to a notched safe area.

#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "ui/SmoothCounterLogic.h"
#include "ui/TextColorLogic.h"
#include "ui/UIAdapter.h"
#include "ui/UISpriteShine.h"
#include "ui/UI_AnimatedBlock.h"

namespace quobble {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MotionWidgetsTest : public ::testing::Test {
 protected:
  // Frames until the condition holds (at most `limit`); the count.
  template <typename F>
  int FramesUntil(F done, int limit = 600) {
    // The condition is tested before each frame, so one that already holds gives 0. One that never
    // holds gives the limit, which callers must tell apart by testing the condition again or by
    // the expected time.
    int n = 0;
    for (; n < limit && !done(); ++n) scene.Frame(kFrame);
    return n;
  }
  Scene scene;
};

TEST_F(MotionWidgetsTest, ABlockToldToShowMidSlideTurnsRoundAndTakesAWholeSlide) {
  SceneObject& object = scene.CreateObject("block");
  // Kept inactive until the direction is set, so the block is first activated with its hidden side
  // known.
  object.SetActive(false);
  Canvas* canvas = object.AddComponent<Canvas>();
  UI_AnimatedBlock* block = object.AddComponent<UI_AnimatedBlock>();
  block->hideDirection = UI_AnimatedBlock::hiddenDir::left;
  object.SetActive(true);
  EXPECT_EQ(block->HiddenPosition().x, -2436.0f);
  block->Hide(true);
  // Thirty frames are half a second, which leaves the block partly out when it is told to turn
  // round.
  for (int i = 0; i < 30; ++i) scene.Frame(kFrame);
  const float turnedAt = object.transform.LocalPosition().x;
  EXPECT_LT(turnedAt, 0.0f);
  block->Show(true);
  const int frames = FramesUntil([&] { return !block->IsAnimating(); });
  // The way back takes the full 0.95 s, about 57 frames, even though the block had covered only
  // part of the way out. The tolerance allows for frames at either end.
  EXPECT_NEAR(float(frames) * kFrame, 0.95f, 2.5f * kFrame);
  EXPECT_EQ(object.transform.LocalPosition().x, 0.0f);
  EXPECT_TRUE(canvas->Enabled());
  // Hidden by a slide the canvas goes off; hidden at once it stays on.
  block->Hide(true);
  FramesUntil([&] { return !block->IsAnimating(); });
  EXPECT_FALSE(canvas->Enabled());
  // The finished slide left the canvas off, so the block is shown at once before the instant hide
  // is tried.
  block->Show(false);
  block->Hide(false);
  EXPECT_TRUE(canvas->Enabled());
}

TEST_F(MotionWidgetsTest, StopPulsingGrowsAndFadesThePromptAwayInOneOverItsFadeSpeed) {
  // The fade lasts one over its speed: 1 / 2 = 0.5 s and 1 / 4 = 0.25 s. Growth adds up over that
  // time, so the scale must pass 1 + 3 * 0.5 * 0.8 = 2.2 in the first case and 1.4 in the second;
  // the 0.8 leaves room for the last frame.
  for (const auto& [grow, fade, seconds] :
       {std::tuple{3.0f, 2.0f, 0.5f}, std::tuple{2.0f, 4.0f, 0.25f}}) {
    SceneObject& object = scene.CreateObject("prompt");
    object.AddComponent<RectTransform>();
    object.AddComponent<UIText>();
    TextColorLogic* logic = object.AddComponent<TextColorLogic>();
    logic->pulse = true;
    scene.Frame(kFrame);
    logic->StopPulsing(grow, fade);
    const int frames = FramesUntil([&] { return !object.ActiveSelf(); });
    EXPECT_NEAR(float(frames) * kFrame, seconds, 1.5f * kFrame) << fade;
    EXPECT_GT(object.transform.LocalScale().x, 1.0f + grow * seconds * 0.8f);
    object.SetActive(true);  // comes back at the size it was made with
    EXPECT_EQ(object.transform.LocalScale().x, 1.0f);
  }
}

TEST_F(MotionWidgetsTest, TheSameTargetEveryFrameEasesOnceOverItsDuration) {
  SmoothCounterLogic* counter = scene.CreateObject("counter").AddComponent<SmoothCounterLogic>();
  counter->SetValue(100.0f);
  int frames = 0;
  for (; frames < 120 && counter->DisplayValue() < 200.0f; ++frames) {
    // Asked again on every frame on purpose. If a repeated target restarted the ease, the value
    // would not arrive after 0.5 s, about 30 frames; the limit of 120 keeps the loop finite.
    counter->SetValue(200.0f, 0.5f);
    scene.Frame(kFrame);
  }
  EXPECT_NEAR(float(frames) * kFrame, 0.5f, 2.0f * kFrame);
}

TEST_F(MotionWidgetsTest, AShineAskedForDuringAShineIsIgnored) {
  SceneObject& object = scene.CreateObject("shiny");
  object.SetActive(false);
  object.AddComponent<RectTransform>();
  object.AddComponent<UIImage>();
  UISpriteShine* shine = object.AddComponent<UISpriteShine>();
  object.SetActive(true);
  shine->Shine();
  EXPECT_TRUE(shine->IsShining());
  EXPECT_EQ(shine->AdditiveColor().a, 0.5f);
  scene.Frame(kFrame);
  shine->Shine(UISpriteShine::Param(true));  // a repeating one: ignored
  // Thirty frames are enough for a single shine. The wait also stops at the limit, so the next
  // line has to check that the shine really ended.
  FramesUntil([&] { return !shine->IsShining(); }, 30);
  EXPECT_FALSE(shine->IsShining()) << "the first, single shine ended on its own";
  EXPECT_EQ(shine->AdditiveColor().a, 0.0f);
}

TEST_F(MotionWidgetsTest, ANotchOnTheLeftNarrowsOnlyAPanelThatFollowsHorizontally) {
  scene.screen = Screen::Whole(2000, 1000);
  // Position and size: the area starts 100 pixels in and is 1900 wide, so it reaches the right
  // edge. The left anchor becomes 100 / 2000 = 0.05 and the right one stays at 1.
  scene.screen.safeArea = {100.0f, 0.0f, 1900.0f, 1000.0f};
  for (const bool horizontal : {true, false}) {
    SceneObject& object = scene.CreateObject("panel");
    object.SetActive(false);
    RectTransform* panel = object.AddComponent<RectTransform>();
    UIAdapter* adapter = object.AddComponent<UIAdapter>();
    adapter->horizontalAdjustment = horizontal;
    // No frame is run after this, so the adapter has to fit the panel on activation, with
    // horizontalAdjustment already set.
    object.SetActive(true);
    EXPECT_FLOAT_EQ(panel->anchorMin.x, horizontal ? 0.05f : 0.0f);
    EXPECT_FLOAT_EQ(panel->anchorMax.x, 1.0f);
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.0f);
  }
}

}  // namespace
}  // namespace quobble
