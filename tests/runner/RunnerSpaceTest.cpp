#include "platform/physics/Collider.h"
#include "runner/RunnerPhysicsLogic.h"
#include "runner/RunnerSpaceLogic.h"
#include "runner/RunnerSpaceTriggerLogic.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

// A runner standing on one block of a flat pattern, and its sensor with four
// areas whose overlaps the tests set by hand.
class RunnerSpaceTest : public TerrainFixture {
 protected:
  void Stand(BlockPattern& pattern, std::size_t column, float percentage) {
    Block* block = pattern.BotBlocks()[column];
    SceneObject& runnerObject = scene.CreateObject("runner");
    runner = runnerObject.AddComponent<RunnerPhysicsLogic>();
    runner->OnContactBegin(*block->GetComponent<Collider>());
    const Vec3 left = block->GetLeftMostPoint();
    const Vec3 right = block->GetRightMostPoint();
    runnerObject.transform.SetPosition({left.x + (right.x - left.x) * percentage, left.y, 0.0f});

    SceneObject& sensorObject = scene.CreateObject("sensor");
    space = sensorObject.AddComponent<RunnerSpaceLogic>();
    space->attachedObject = &runnerObject;
    space->attachedRPL = runner;
    space->Air1Q = Area(true, false);
    space->Air4Q = Area(false, false);
    space->Ground1Q = Area(true, true);
    space->Ground4Q = Area(false, true);
  }

  RunnerSpaceTriggerLogic* Area(bool left, bool ground) {
    auto* area = scene.CreateObject("area").AddComponent<RunnerSpaceTriggerLogic>();
    area->isLeftCheck = left;
    area->isGroundCheck = ground;
    area->myRSL = space;
    return area;
  }

  static void Touch(RunnerSpaceTriggerLogic* area, Block* block) {
    area->OnContactBegin(*block->GetComponent<Collider>());
  }

  RunnerPhysicsLogic* runner = nullptr;
  RunnerSpaceLogic* space = nullptr;
};

TEST_F(RunnerSpaceTest, MiddleOfTheBlockAlwaysHasRoom) {
  BlockPattern& p = Instance(Gaps("middle", {3.0f, 3.0f, 2.2f}));
  Stand(p, 1, 0.5f);
  EXPECT_EQ(space->AvailableSpace(), widthType::full)
      << "no floor seen beside, narrow right: still full";
}

TEST_F(RunnerSpaceTest, NarrowLeftNeighbourKeepsThePoseInTheLeftQuarter) {
  BlockPattern& p = Instance(Gaps("narrowLeft", {2.4f, 3.0f, 3.0f}));
  Stand(p, 1, 0.3f);
  Touch(space->Ground1Q, p.BotBlocks()[0]);
  EXPECT_EQ(space->AvailableSpace(), widthType::quarterLeft);
}

TEST_F(RunnerSpaceTest, RightSideNeedsFloorBesideAndFreeAir) {
  BlockPattern& p = Instance(Gaps("right", {3.0f, 3.0f, 3.0f}));
  Stand(p, 1, 0.7f);
  EXPECT_EQ(space->AvailableSpace(), widthType::quarterRight) << "no floor under the right quarter";
  Touch(space->Ground4Q, p.BotBlocks()[2]);
  EXPECT_EQ(space->AvailableSpace(), widthType::full);
  Block* intruder = p.BotBlocks()[2];  // any block overlapping the air area
  Touch(space->Air4Q, intruder);
  EXPECT_EQ(space->AvailableSpace(), widthType::quarterRight) << "a block intrudes beside";
  space->Air4Q->OnContactEnd(*intruder->GetComponent<Collider>());
  EXPECT_EQ(space->AvailableSpace(), widthType::full);
}

TEST_F(RunnerSpaceTest, CollidersWithoutABlockAndMissingNeighboursAreHandled) {
  BlockPattern& p = Instance(Gaps("ends", {3.0f, 3.0f}));
  Stand(p, 1, 0.8f);
  SceneObject& pickUp = scene.CreateObject("pickUp");
  auto* other = pickUp.AddComponent<Collider>();
  space->Ground4Q->OnContactBegin(*other);
  EXPECT_TRUE(space->Ground4Q->CollisionList().empty());
  // The last column has no right neighbour: no room there.
  Touch(space->Ground4Q, p.BotBlocks()[0]);
  EXPECT_EQ(space->AvailableSpace(), widthType::quarterRight);
}

}  // namespace
}  // namespace quobble
