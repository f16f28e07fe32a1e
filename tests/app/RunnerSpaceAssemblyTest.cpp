// The free-space sensor as the game builds it, over real block colliders:
// its areas meet the neighbouring columns at every height of the block's
// surface above its pivot.

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunSummary.h"
#include "app/SceneAssembly.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsHost.h"
#include "runner/RunnerPhysicsLogic.h"
#include "runner/RunnerSpaceLogic.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

class RunnerSpaceAssemblyTest : public TerrainFixture {
 protected:
  RunnerSpaceAssemblyTest() {
    scene.CreateObject("Physics").AddComponent<PhysicsHost>();
    AssembleRunner(scene, options, summary);
  }

  // Three columns: the left neighbour's surface from `left.first` to
  // `left.second`, the runner's block flat at h, the right neighbour likewise;
  // each with a gap of 3 to its ceiling.
  PatternData Columns(const std::string& name, float h, std::pair<float, float> left,
                      std::pair<float, float> right) {
    const std::vector<std::pair<float, float>> floor = {left, {h, h}, right};
    std::vector<std::pair<float, float>> ceiling;
    for (auto [l, r] : floor) ceiling.push_back({l + 3.0f, r + 3.0f});
    return Rows(name, floor, ceiling);
  }

  // A runner at `percentage` of `block`, standing still as in a smash, and
  // its sensor, which has sat on the block for a few fixed steps.
  RunnerSpaceLogic& StandOn(Block* block, float percentage) {
    runnerObject = &scene.CreateObject("runner");
    runner = runnerObject->AddComponent<RunnerPhysicsLogic>();
    MoveOnto(block, percentage);
    runner->PausePhysicsLogic(true);
    SceneObject* sensor = pool->Spawn(scene.FindTemplate("RunnerSpace"),
                                      block->GetTransform().Position(), 0.0f, Level::Root());
    auto* space = sensor->GetComponent<RunnerSpaceLogic>();
    space->attachedObject = runnerObject;
    space->attachedRPL = runner;
    for (int i = 0; i < 3; ++i) Frame();
    return *space;
  }

  // The runner meets `block` and stands at `percentage` of it, as a fixed
  // step that carries it onto the block does.
  void MoveOnto(Block* block, float percentage) {
    runner->OnContactBegin(*block->GetComponent<Collider>());
    const Vec3 l = block->GetLeftMostPoint();
    const Vec3 r = block->GetRightMostPoint();
    runnerObject->transform.SetPosition({l.x + (r.x - l.x) * percentage, l.y, 0.0f});
  }

  // The sensor goes back to the pool with its runner.
  void Leave() {
    runnerObject->SetActive(false);
    Frame();
  }

  // The answer for a runner at `percentage` of the middle block.
  widthType SpaceAt(BlockPattern& pattern, float percentage) {
    const widthType answer = StandOn(pattern.BotBlocks()[1], percentage).AvailableSpace();
    Leave();
    return answer;
  }

  SceneObject* runnerObject = nullptr;
  RunnerPhysicsLogic* runner = nullptr;
  Options options;
  RunSummary summary;
};

TEST_F(RunnerSpaceAssemblyTest, TheAreasMeasureFromTheBlocksSurfaceAtEveryHeight) {
  using W = widthType;
  struct Neighbours {
    const char* name;
    std::pair<float, float> left, right;  // surface ends relative to the block's surface
    W atLeft, atRight;                    // answers at 0.3 and 0.7 of the block
  };
  const Neighbours kinds[] = {
      {"level", {0, 0}, {0, 0}, W::full, W::full},
      {"slopes into and out of the block", {-1, 0}, {0, 1}, W::full, W::full},
      {"slopes down to and away", {1, 0}, {0, -1}, W::full, W::full},
      {"half steps down", {-0.5f, -0.5f}, {-0.5f, -0.5f}, W::quarterLeft, W::quarterRight},
      {"full steps down", {-1, -1}, {-1, -1}, W::quarterLeft, W::quarterRight},
      {"half steps up", {0.5f, 0.5f}, {0.5f, 0.5f}, W::quarterLeft, W::quarterRight},
      {"full steps up", {1, 1}, {1, 1}, W::quarterLeft, W::quarterRight},
  };
  int n = 0;
  for (float h : {-1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f}) {
    for (const Neighbours& k : kinds) {
      const auto at = [h](std::pair<float, float> e) {
        return std::pair<float, float>{h + e.first, h + e.second};
      };
      ++n;  // each case on its own stretch of the world
      BlockPattern& p = Instance(Columns("columns" + std::to_string(n), h, at(k.left), at(k.right)),
                                 {float(10 * n), 0.0f, 0.0f});
      const std::string where = std::string(k.name) + " at surface height " + std::to_string(h);
      EXPECT_EQ(SpaceAt(p, 0.3f), k.atLeft) << where;
      EXPECT_EQ(SpaceAt(p, 0.7f), k.atRight) << where;
      pool->AddObjectToPool(&p.Object());
    }
  }
}

// Between the runner entering a block and the next physics step the areas
// still lie beside the block it left; the answer is for the block entered.
TEST_F(RunnerSpaceAssemblyTest, AnswersForTheBlockEnteredBeforeAnyStepSawIt) {
  // A full step down, then three level columns: only the first level one
  // lacks floor beside its left quarter.
  const std::vector<std::pair<float, float>> floor = {{-1, -1}, {0, 0}, {0, 0}, {0, 0}};
  std::vector<std::pair<float, float>> ceiling;
  for (auto [l, r] : floor) ceiling.push_back({l + 3.0f, r + 3.0f});
  BlockPattern& p = Instance(Rows("stepDown", floor, ceiling));
  RunnerSpaceLogic& space = StandOn(p.BotBlocks()[1], 0.2f);
  ASSERT_EQ(space.AvailableSpace(), widthType::quarterLeft) << "no floor left of the first block";
  MoveOnto(p.BotBlocks()[2], 0.2f);
  EXPECT_EQ(space.AvailableSpace(), widthType::full) << "on the frame the runner entered";
  Leave();
}

}  // namespace
}  // namespace quobble
