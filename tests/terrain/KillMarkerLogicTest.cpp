/*
 * Follows one kill marker from spawn to pool: it is attached to a ceiling block, tracks that
 * block's underside as the ceiling moves, and retires when the block's pattern is pooled. The
 * marker reacts during Frame(), so each change needs a frame before it is checked.
 */
#include "platform/render/SpriteRenderer.h"
#include "terrain/KillMarkerLogic.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

class KillMarkerLogicTest : public TerrainFixture {};

TEST_F(KillMarkerLogicTest, FollowsItsBlockSurfaceAndReturnsToThePoolWhenTheBlockIsGone) {
  const ObjectTemplate& t = scene.AddTemplate(ObjectTemplate("KillMarker", [](SceneObject& root) {
    root.AddComponent<KillMarkerLogic>()->spriteRenderer = root.AddComponent<SpriteRenderer>();
  }));
  BlockPattern& p = Instance(Gaps("marked", {2, 2}), {4, -2, 0});
  // Column 1 of a pattern at (4, -2): x is 4 + 1 = 5, and the underside rests at -2 + 2 = 0 until
  // the ceiling moves.
  SceneObject& ceiling = p.topBlocks->GetChild(1)->Owner();
  SceneObject* marker = pool->Spawn(&t, {}, 0.0f, Level::Root());
  marker->GetComponent<KillMarkerLogic>()->SetKillMarker(&ceiling, "marker_crush", true);
  EXPECT_TRUE(marker->GetComponent<SpriteRenderer>()->flipY);
  BlockManager& terrain = AddTerrainManager();
  terrain.globalTopBlockPosition = -1.0f;
  Frame();
  // The middle of the ceiling's underside: 2 over the row, moved down by 1.
  EXPECT_EQ(marker->transform.Position(), Vec3(5, -1, 0));
  terrain.globalTopBlockPosition = 0.0f;
  // Only the pattern is pooled here; the marker finds its block gone in the next frame and returns
  // itself.
  pool->AddObjectToPool(&p.Object());
  Frame();
  EXPECT_FALSE(marker->ActiveSelf());
  EXPECT_EQ(pool->IdleCount(marker->Name()), 1u);
}

}  // namespace
}  // namespace quobble
