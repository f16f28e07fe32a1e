#include "platform/physics/Collider.h"
#include "runner/RunnerPhysicsLogic.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

class RunnerPhysicsTest : public TerrainFixture {
 protected:
  RunnerPhysicsLogic* runner = scene.CreateObject("runner").AddComponent<RunnerPhysicsLogic>();
};

TEST_F(RunnerPhysicsTest, RampReachesItsTargetExactlyAfterItsDuration) {
  runner->TargetVelocity(0.5f, 7.0f);
  EXPECT_FLOAT_EQ(runner->CurrentVelocity(), 4.0f) << "the first step starts from where it was";
  float previous = runner->CurrentVelocity();
  for (int i = 0; i < 29; ++i) {
    Frame();
    EXPECT_GE(runner->CurrentVelocity(), previous);
    EXPECT_LT(runner->CurrentVelocity(), 7.0f);
    previous = runner->CurrentVelocity();
  }
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(runner->CurrentVelocity(), 7.0f);
}

TEST_F(RunnerPhysicsTest, BothButtonsCancelAndALockIgnoresInput) {
  Frame();  // a frame time for the input to scale with
  runner->Decelerate();
  runner->Accelerate();
  EXPECT_FLOAT_EQ(runner->CurrentVelocity(), 4.0f);
  runner->LockVelocity();
  runner->Accelerate();
  EXPECT_FLOAT_EQ(runner->CurrentVelocity(), 4.0f);
  runner->UnlockVelocity();
  for (int i = 0; i < 20; ++i) runner->Accelerate();
  EXPECT_FLOAT_EQ(runner->CurrentVelocity(), 7.0f) << "clamped at the top speed";
}

TEST_F(RunnerPhysicsTest, MovesAlongTheGroundAndIgnoresBlocksBehind) {
  BlockPattern& p = Instance(Gaps("track", {3.0f, 3.0f, 3.0f}));
  Block* middle = p.BotBlocks()[1];
  runner->GetTransform().SetPosition({middle->GetTransform().Position().x - 0.4f, 5.0f, 0.0f});
  runner->OnContactBegin(*middle->GetComponent<Collider>());
  runner->OnContactBegin(*p.BotBlocks()[0]->GetComponent<Collider>());
  EXPECT_EQ(runner->CurrentBlock(), middle) << "a block to the left does not take over";
  const float x = runner->GetTransform().Position().x;
  Frame();
  const Vec3 after = runner->GetTransform().Position();
  EXPECT_NEAR(after.x, x + 4.0f / 60.0f, 1e-4f);
  EXPECT_NEAR(after.y, middle->GetGroundPosition(after).y, 1e-4f) << "placed on the surface";
  runner->PausePhysicsLogic(false);
  Frame();
  EXPECT_FLOAT_EQ(runner->GetTransform().Position().x, after.x) << "paused motion stands";
}

}  // namespace
}  // namespace quobble
