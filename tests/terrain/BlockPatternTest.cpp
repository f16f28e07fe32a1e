/*
 * Drives live patterns built from small height rows: which columns kill, how difficulty is rated,
 * how blocks link across two patterns, and how the ceiling and a landmark sign move. Tests
 * describe a pattern with Gaps, turn it into an object with Instance and then read its blocks.
 * Ceiling movement goes through one shared value, globalTopBlockPosition on the terrain manager,
 * and reaches the pattern only once Frame() has run.
 */
#include "platform/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "terrain/BlockPattern.h"
#include "terrain/BlockPattern_Landmark.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

using BlockPatternTest = TerrainFixture;

TEST_F(BlockPatternTest, KillColumnsAtClearanceTwoButNotAbove) {
  // Clearance of columns 0 to 3. Exactly 2 still kills and 2.01 does not, so columns 1 and 3 are
  // listed, in column order.
  BlockPattern& p = Instance(Gaps("kill", {3.0f, 2.0f, 2.01f, 1.5f}));
  ASSERT_EQ(p.KillBlockList().size(), 2u);
  // The list holds the transforms of the floor blocks themselves, so the check compares addresses.
  EXPECT_EQ(p.KillBlockList()[0], &p.BotBlocks()[1]->GetTransform());
  EXPECT_EQ(p.KillBlockList()[1], &p.BotBlocks()[3]->GetTransform());
  EXPECT_FLOAT_EQ(p.BotBlocks()[2]->PairDifference(), 2.01f);
}

TEST_F(BlockPatternTest, DifficultyIsKillColumnsTimesTheRatingMultiplier) {
  struct Case {
    VisualDifficulty rating;
    int kills;
    float expected;
  };
  // Expected is kills times the rating's multiplier: Medium 4 * 0.75 = 3, Easy 3 * 0.5 = 1.5,
  // VeryHard 6 * 2.5 = 15, Hard 2 * 1.5 = 3. Unrated multiplies by 100, yet zero kills still give
  // 0.
  const Case cases[] = {
      {VisualDifficulty::Medium, 4, 3.0f},    {VisualDifficulty::Easy, 3, 1.5f},
      {VisualDifficulty::VeryHard, 6, 15.0f}, {VisualDifficulty::Hard, 2, 3.0f},
      {VisualDifficulty::Unrated, 1, 100.0f}, {VisualDifficulty::Unrated, 0, 0.0f}};
  int n = 0;
  for (const Case& c : cases) {
    std::vector<float> gaps(std::size_t(c.kills), 2.0f);
    // One open column keeps the row from being empty when there are no kills, and adds nothing to
    // the count.
    gaps.push_back(3.0f);
    const PatternData data = Gaps("rated" + std::to_string(n++), gaps, c.rating);
    EXPECT_FLOAT_EQ(data.Difficulty(), c.expected);
    BlockPattern& p = Instance(data);
    EXPECT_FLOAT_EQ(p.Difficulty(), c.expected);
    EXPECT_FLOAT_EQ(p.Difficulty(), c.expected);  // cached: no duplicate kill entries
    EXPECT_EQ(p.KillBlockList().size(), std::size_t(c.kills));
  }
}

TEST_F(BlockPatternTest, NeighbourWalkCrossesTheSeamAndStopsWhenTheLinkIsCleared) {
  BlockPattern& a = Instance(Gaps("a", {3, 3}));
  // Pattern a is two columns wide, so b starts at x = 2, right after a's last block at x = 1.
  BlockPattern& b = Instance(Gaps("b", {3, 3}), {2, 0, 0});
  // Each direction is its own link and has to be set on its own pattern.
  a.SetNextPattern(&b);
  b.SetPrevPattern(&a);
  Block* lastOfA = a.LastBotBlockInstance();
  Block* firstOfB = b.FirstBotBlockInstance();
  EXPECT_EQ(lastOfA->NextBlock(), firstOfB);
  EXPECT_EQ(firstOfB->PrevBlock(), lastOfA);
  EXPECT_EQ(a.NextBlock(firstOfB), nullptr);  // not a block of this pattern
  // Pooling b clears b's own back link, so the walk from its first block no longer reaches a.
  pool->AddObjectToPool(&b.Object());
  EXPECT_EQ(b.PrevPattern(), nullptr);  // cleared on the disabled side
  EXPECT_EQ(firstOfB->PrevBlock(), nullptr);
}

TEST_F(BlockPatternTest, CeilingRowFollowsTheSharedOffsetAndFloorStays) {
  BlockPattern& p = Instance(Gaps("offset", {3, 3}));
  AddTerrainManager().globalTopBlockPosition = -2.0f;
  Frame();
  EXPECT_FLOAT_EQ(p.topBlocks->Position().y, -2.0f);
  EXPECT_FLOAT_EQ(p.botBlocks->Position().y, 0.0f);
  EXPECT_EQ(p.topBlocks->GetChild(0)->Owner().layer, 11);
  EXPECT_EQ(p.botBlocks->GetChild(0)->Owner().layer, 9);
}

TEST_F(BlockPatternTest, LandmarkSignMovesWithTheCeilingInTheBackgroundColour) {
  Camera* camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
  camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1.0f};
  // The cast below succeeds only if Instance builds the derived class for this data.
  PatternData data = Gaps("BlockPattern_Landmark07", {3, 3, 3});
  data.anchors = {{"sign", {1.0f, 5.0f}}};
  auto* landmark = dynamic_cast<BlockPattern_Landmark*>(&Instance(data));
  ASSERT_TRUE(landmark && landmark->landmarkRenderer);
  AddTerrainManager().globalTopBlockPosition = -2.0f;
  Frame();
  // The anchor's height of 5 plus the ceiling offset of -2 gives 3.
  EXPECT_EQ(landmark->landmarkRenderer->GetTransform().Position(), Vec3(1, 3, -0.5f));
  EXPECT_EQ(landmark->landmarkRenderer->color, camera->backgroundColor);
  EXPECT_EQ(landmark->landmarkRenderer->sprite, "sign_landmark");
}

}  // namespace
}  // namespace quobble
