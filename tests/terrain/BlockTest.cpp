#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "terrain/Block.h"
#include "terrain/BlockMeshCache.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

class BlockTest : public TerrainFixture {
 protected:
  Block& Floor(BlockPattern& p, int i) { return *p.BotBlocks()[std::size_t(i)]; }
};

TEST_F(BlockTest, SurfaceTypeByRiseOverTheBlock) {
  struct Case {
    float left, right;
    SurfaceType expected;
  };
  const Case cases[] = {{0, 0, SurfaceType::flat},
                        {0, 0.5f, SurfaceType::halfUp},
                        {0, 0.51f, SurfaceType::fullUp},
                        {0.5f, 0, SurfaceType::halfDown},
                        {1, 0, SurfaceType::fullDown}};
  std::vector<std::pair<float, float>> floor, ceiling;
  for (const Case& c : cases) {
    floor.push_back({c.left, c.right});
    ceiling.push_back({4, 4});
  }
  BlockPattern& p = Instance(Rows("types", floor, ceiling));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Floor(p, int(i)).GetSurfaceType(), cases[i].expected) << "case " << i;
}

TEST_F(BlockTest, FlatBlockQueries) {
  BlockPattern& p = Instance(Rows("flat", {{0, 0}}, {{4, 4}}), {3, 1, 0});
  Block& b = Floor(p, 0);
  EXPECT_EQ(b.GroundPoints[0], Vec3(-0.5f, 0, 0));
  EXPECT_EQ(b.GroundPoints[1], Vec3(0, 0, 0));
  EXPECT_EQ(b.GroundPoints[3], Vec3(0.5f, 0, 0));
  EXPECT_EQ(b.GetCenterPoint(), Vec3(3, 1, 0));
  // Left of the block: the percentage goes negative, the ground clamps to the end.
  EXPECT_FLOAT_EQ(b.GetHorizontalPercentage({2, 0, 0}), -0.5f);
  EXPECT_EQ(b.GetGroundPosition({2, 0, 0}), Vec3(2.5f, 1, 0));
  EXPECT_EQ(b.GetSnapGroundPosition({4, 0, 0}), Vec3(3.5f, 1, 0));
  EXPECT_FLOAT_EQ(b.GetHeightThisBlockNextBlock(), 0.0f);  // no next block
  EXPECT_EQ(b.NextBlock(), nullptr);
}

TEST_F(BlockTest, StepBetweenBlocksBecomesARampThroughTheSeamMidpoint) {
  BlockPattern& p = Instance(Rows("step", {{0, 0}, {0.5f, 0.5f}}, {{4, 4}, {4, 4}}));
  Block& low = Floor(p, 0);
  Block& high = Floor(p, 1);
  EXPECT_EQ(low.GroundPoints[3], Vec3(0.5f, 0.25f, 0));
  EXPECT_EQ(high.GroundPoints[0], Vec3(-0.5f, 0.25f, 0));
  EXPECT_FLOAT_EQ(low.GetGroundPosition({0.25f, 0, 0}).y, 0.125f);
  EXPECT_FLOAT_EQ(high.GetGroundPosition({0.75f, 0, 0}).y, 0.375f);
  EXPECT_FLOAT_EQ(low.GetSnapYPosition({0.25f, 0, 0}), 0.0f);  // the surface itself has no ramp
  EXPECT_FLOAT_EQ(low.GetHeightThisBlockNextBlock(), 0.5f);
}

TEST_F(BlockTest, FlushSeamRestoresTheSurfaceEnds) {
  BlockPattern& p = Instance(Rows("flush", {{0, 0}, {0, 0}}, {{4, 4}, {4, 4}}));
  Block& a = Floor(p, 0);
  Block& b = Floor(p, 1);
  a.GroundPoints[3] = {0.5f, 0.7f, 0};
  b.GroundPoints[0] = {-0.5f, 0.7f, 0};
  b.ConnectGroundPoints();
  EXPECT_EQ(a.GroundPoints[3], Vec3(0.5f, 0, 0));
  EXPECT_EQ(b.GroundPoints[0], Vec3(-0.5f, 0, 0));
}

TEST_F(BlockTest, PooledBlockKeepsItsMeshAndRefreshesItsSurface) {
  const PatternData data = Rows("pooled", {{0, 0}}, {{4, 4}});
  BlockPattern& p = Instance(data);
  Block& b = Floor(p, 0);
  const MeshRenderer* renderer = b.GetComponent<MeshRenderer>();
  ASSERT_TRUE(renderer->mesh);
  const Mesh& mesh = *renderer->mesh;
  // The outline's two triangles, and the art that goes on below the body.
  ASSERT_EQ(mesh.triangles.size(), 12u);
  EXPECT_EQ(renderer->material, "floor");
  EXPECT_EQ(mesh.uvs[2], (Vec2{0.5f, -6}));
  EXPECT_EQ(mesh.vertices.back(), Vec3(-0.5f, -6 - BlockMeshCache::kFarSideArt, 0));
  pool->AddObjectToPool(&p.Object());
  b.setPoints({{-0.5f, 0}, {0.5f, 1}, {0.5f, -6}, {-0.5f, -6}});
  BlockPattern& again = Instance(data);
  ASSERT_EQ(&again, &p);
  EXPECT_EQ(renderer->mesh.get(), &mesh);
  EXPECT_EQ(b.GetSurfaceType(), SurfaceType::fullUp);
  EXPECT_EQ(b.GroundPoints[3], Vec3(0.5f, 1, 0));
}

// The library's patterns hold thousands of blocks but few outlines: blocks
// of one outline draw one mesh, across copies of a pattern too.
TEST_F(BlockTest, BlocksOfOneOutlineShareOneMesh) {
  BlockManager& manager = AddTerrainManager();
  const ObjectTemplate* recipe = manager.FindTemplate(BlockManager::pattern_menu);
  ASSERT_NE(recipe, nullptr);
  auto spawn = [&](float x) -> BlockPattern& {
    return *pool->Spawn(recipe, {x, 0, 0}, 0.0f, Level::Root())->GetComponent<BlockPattern>();
  };
  const BlockPattern& a = spawn(50);
  const BlockPattern& b = spawn(80);
  auto meshOf = [](const Block* block) { return block->GetComponent<MeshRenderer>()->mesh.get(); };
  ASSERT_NE(meshOf(a.BotBlocks()[0]), nullptr);
  EXPECT_EQ(meshOf(a.BotBlocks()[0]), meshOf(a.BotBlocks()[1]));
  EXPECT_EQ(meshOf(a.BotBlocks()[0]), meshOf(b.BotBlocks()[0]));
  const Mesh built = BlockMeshCache::Build(a.BotBlocks()[0]->Outline()->points);
  EXPECT_EQ(meshOf(a.BotBlocks()[0])->vertices, built.vertices);
  EXPECT_EQ(meshOf(a.BotBlocks()[0])->triangles, built.triangles);
}

TEST_F(BlockTest, FlipPointsTurnsAFloorOutlineIntoACeilingOutline) {
  BlockPattern& p = Instance(Rows("flip", {{0, 0}}, {{4, 4}}));
  Block& b = Floor(p, 0);
  b.flipPoints();
  EXPECT_EQ(b.Outline()->points[2], (Vec2{0.5f, 6}));
  EXPECT_EQ(b.Outline()->points[0], (Vec2{-0.5f, 0}));
}

}  // namespace
}  // namespace quobble
