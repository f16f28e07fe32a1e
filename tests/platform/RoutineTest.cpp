/*
 * Runs coroutines on a scene's scheduler and records their progress in Host::steps. StartRoutine
 * executes a routine up to its first wait, and each scene frame then resumes those whose wait is
 * over. A routine depends on the component that started it: disabling that component stops it for
 * good. The last tests look at the memory of coroutine frames, which is reused and may outlive the
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Scene.h"

namespace quobble {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Host : public Component {
 public:
  std::vector<std::string> steps;
};

class RoutineTest : public ::testing::Test {
 protected:
  // Declared before host, whose initializer creates an object in it; members are initialized in
  // order of declaration.
  Scene scene;
  Host* host = scene.CreateObject("host").AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(kFrame);
  }
};

Routine TwoFrames(Host* h) {
  h->steps.push_back("start");
  co_await NextFrame{};
  h->steps.push_back("one");
  co_await NextFrame{};
  h->steps.push_back("two");
}

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOncePerFrame) {
  const RoutineId id = host->StartRoutine(TwoFrames(host));
  EXPECT_EQ(host->steps, (std::vector<std::string>{"start"}));
  EXPECT_EQ(scene.routines.StateOf(id), RoutineState::Suspended);
  Frames(1);
  EXPECT_EQ(host->steps.back(), "one");
  Frames(1);
  EXPECT_EQ(host->steps.back(), "two");
  // The state can still be asked by id after the routine has left the scheduler's count.
  EXPECT_EQ(scene.routines.StateOf(id), RoutineState::Finished);
  EXPECT_EQ(scene.routines.Count(), 0u);
}

Routine Waits(Host* h, bool real) {
  if (real) {
    co_await WaitRealSeconds{0.5f};
  } else {
    co_await WaitSeconds{0.5f};
  }
  h->steps.push_back(real ? "real" : "scaled");
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsGoOn) {
  host->StartRoutine(Waits(host, false));
  host->StartRoutine(Waits(host, true));
  // Set after both waits have begun, so it must affect a wait already in progress.
  scene.time.timeScale = 0.0f;
  Frames(40);  // 0.67 s of real time
  EXPECT_EQ(host->steps, (std::vector<std::string>{"real"}));
  scene.time.timeScale = 1.0f;
  Frames(29);
  EXPECT_EQ(host->steps.size(), 1u) << "0.483 s of scaled time is not yet 0.5 s";
  // Two frames, not one: 30 frames add up to 0.5 s only within float rounding, while 31 are
  // clearly past it.
  Frames(2);
  EXPECT_EQ(host->steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, UntilAndWhileCheckAtTheAwaitAndThenEveryFrame) {
  bool open = false;
  // Captures nothing and takes its data as parameters, since those are copied into the coroutine
  // frame, while captures would stay in the lambda object.
  auto gate = [](Host* h, bool* flag) -> Routine {
    co_await WaitUntil{[flag] { return *flag; }};
    h->steps.push_back("until");
    co_await WaitWhile{[flag] { return *flag; }};
    h->steps.push_back("while");
    co_await WaitUntil{[] { return true; }};  // already holds: no wait
    h->steps.push_back("done");
  };
  host->StartRoutine(gate(host, &open));
  Frames(3);
  EXPECT_TRUE(host->steps.empty());
  open = true;
  Frames(1);
  EXPECT_EQ(host->steps, (std::vector<std::string>{"until"}));
  open = false;
  Frames(1);
  // The last condition already holds, so "while" and "done" fall in the same frame.
  EXPECT_EQ(host->steps, (std::vector<std::string>{"until", "while", "done"}));
}

Routine Child(Host* h) {
  h->steps.push_back("child start");
  co_await NextFrame{};
  h->steps.push_back("child end");
}

Routine Parent(Host* h) {
  h->steps.push_back("parent start");
  // The child's first step runs within this await, and the parent resumes in the same frame in
  // which the child ends.
  co_await Child(h);
  h->steps.push_back("parent end");
}

TEST_F(RoutineTest, AwaitingARoutineContinuesWhenItFinishes) {
  host->StartRoutine(Parent(host));
  EXPECT_EQ(host->steps, (std::vector<std::string>{"parent start", "child start"}));
  Frames(1);
  EXPECT_EQ(host->steps,
            (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

Routine Forever(Host* h) {
  while (true) {
    h->steps.push_back("tick");
    co_await NextFrame{};
  }
}

TEST_F(RoutineTest, DisablingTheOwnerEndsItsRoutinesIncludingNestedOnes) {
  const RoutineId id = host->StartRoutine(Forever(host));
  // The routine that ticks here is a child of the one started, so stopping the outer one has to
  // end the inner one as well.
  auto nested = [](Host* h) -> Routine { co_await Forever(h); };
  host->StartRoutine(nested(host));
  Frames(2);
  host->SetEnabled(false);
  EXPECT_EQ(scene.routines.StateOf(id), RoutineState::Stopped);
  const std::size_t ticks = host->steps.size();
  Frames(3);
  EXPECT_EQ(host->steps.size(), ticks);
  host->SetEnabled(true);
  Frames(2);
  EXPECT_EQ(host->steps.size(), ticks) << "stopped routines do not come back";
}

Routine DisablesItsOwner(Host* h) {
  h->steps.push_back("before");
  co_await NextFrame{};
  // Runs while this coroutine is executing, so its frame cannot be destroyed yet; it is stopped
  // once it reaches the next await.
  h->Object().SetActive(false);
  h->steps.push_back("after");  // the step still ends normally
  co_await NextFrame{};
  h->steps.push_back("never");
}

TEST_F(RoutineTest, ARoutineMayDisableItsOwnOwner) {
  const RoutineId id = host->StartRoutine(DisablesItsOwner(host));
  Frames(3);
  EXPECT_EQ(host->steps, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(scene.routines.StateOf(id), RoutineState::Stopped);
}

Routine Instant(Host* h) {
  h->steps.push_back("instant");
  co_return;
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstStepGetsNoId) {
  // Id 0 stands for no routine: there is nothing left to stop or query.
  EXPECT_EQ(host->StartRoutine(Instant(host)), 0u);
  EXPECT_EQ(host->steps, (std::vector<std::string>{"instant"}));
  EXPECT_EQ(scene.routines.Count(), 0u);
}

TEST_F(RoutineTest, InactiveComponentStartsNoRoutine) {
  host->Object().SetActive(false);
  // Not even the first step runs, or "tick" would be in steps.
  EXPECT_EQ(host->StartRoutine(Forever(host)), 0u);
  EXPECT_TRUE(host->steps.empty());
}

}  // namespace
}  // namespace quobble

namespace quobble {
namespace {

class Repeater : public Component {
 public:
  Routine Once() { co_await NextFrame{}; }
};

TEST(RoutineFrames, AFinishedMemberRoutineLendsItsFrameToTheNextOne) {
  Scene scene;
  auto* host = scene.CreateObject("host").AddComponent<Repeater>();
  Routine first = host->Once();
  // Taken before the move below, which leaves first without its handle.
  void* frame = first.GetHandle().address();
  host->StartRoutine(std::move(first));
  // One frame carries the routine past its only wait to its end, which frees its memory for the
  // next call of Once.
  scene.Frame(kFrame);
  Routine second = host->Once();
  EXPECT_EQ(second.GetHandle().address(), frame);
}

TEST(RoutineFrames, AFrameMayOutliveItsScene) {
  Routine kept;
  {
    Scene scene;
    auto* host = scene.CreateObject("host").AddComponent<Repeater>();
    kept = host->Once();  // never started
  }
  // The handle still owns its frame although the scene and the host have been destroyed.
  EXPECT_TRUE(kept.Valid());
  kept.Reset();  // gives the frame back to a pool whose scheduler is gone
}

}  // namespace
}  // namespace quobble
