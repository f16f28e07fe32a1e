#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace quobble {
namespace {

class FrameBuilderTest : public ::testing::Test {
 protected:
  FrameBuilderTest() {
    Image tile(4, 4);
    art.materialTextures["floor"] = tile;
    art.materialTextures["ceiling"] = tile;
    art.atlas.Build({{"runner", Image(8, 8)}});
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform.SetPosition({0.0f, 0.0f, -10.0f});
    camera = cameraObject.AddComponent<Camera>();
    camera->pixelWidth = 1600;  // a view 16 × 10 units: x −8..8
    camera->pixelHeight = 1000;
  }
  MeshRenderer& Block(float x, float y, const char* material) {
    SceneObject& o = scene.CreateObject("Block");
    o.transform.SetPosition({x, y, 0.0f});
    MeshRenderer* r = o.AddComponent<MeshRenderer>();
    r->mesh.vertices = {{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, -1.0f}, {-0.5f, -1.0f}};
    for (const Vec3& v : r->mesh.vertices) r->mesh.uvs.push_back(v.XY());
    r->mesh.triangles = {0, 1, 2, 0, 2, 3};
    r->material = material;
    return *r;
  }
  SpriteRenderer& Sprite(Vec3 at, int order = 0) {
    SceneObject& o = scene.CreateObject("Sprite");
    o.transform.SetPosition(at);
    SpriteRenderer* s = o.AddComponent<SpriteRenderer>();
    s->sprite = "runner";
    s->sortingOrder = order;
    return *s;
  }

  Scene scene;
  ArtSet art;
  Camera* camera = nullptr;
};

TEST_F(FrameBuilderTest, BatchesStayFewWhateverTheNumberOfBlocks) {
  Sprite({0.0f, 0.0f, -1.0f});
  NullRenderer renderer(art);
  int columns = 0;
  for (const int target : {4, 40, 400}) {
    SCOPED_TRACE(target);
    for (; columns < target; ++columns) {
      const float x = -7.0f + 14.0f * float(columns % 97) / 97.0f;  // all inside the view
      Block(x, -2.0f, "floor");
      Block(x, 3.0f, "ceiling");
    }
    renderer.Render(scene, 1600, 1000);
    EXPECT_EQ(renderer.DrawCalls(), 4);  // floor, ceiling, sprites, full-screen pass
    EXPECT_EQ(renderer.LastFrame().vertices.size(), std::size_t(target) * 8 + 4);
  }
}

TEST_F(FrameBuilderTest, DrawsFarToNearThenBySortingOrder) {
  const SpriteRenderer& near = Sprite({0.0f, 0.0f, -2.0f});
  const SpriteRenderer& far = Sprite({0.0f, 0.0f, 3.0f});
  const SpriteRenderer& lateSameDepth = Sprite({0.0f, 0.0f, 0.0f}, 5);
  const SpriteRenderer& earlySameDepth = Sprite({0.0f, 0.0f, 0.0f}, -5);
  far.GetTransform().SetPosition({1.0f, 0.0f, 3.0f});
  earlySameDepth.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
  lateSameDepth.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  near.GetTransform().SetPosition({4.0f, 0.0f, -2.0f});
  FrameBuilder builder(art, nullptr);
  DrawList list;
  builder.Build(scene, *camera, list);
  ASSERT_EQ(list.vertices.size(), 16u);
  for (int quad = 0; quad < 4; ++quad) {
    const Vec2 a = list.vertices[std::size_t(quad) * 4].position;
    const Vec2 c = list.vertices[std::size_t(quad) * 4 + 2].position;
    EXPECT_FLOAT_EQ((a.x + c.x) * 0.5f, float(quad + 1)) << "quad " << quad;
  }
}

TEST_F(FrameBuilderTest, LeavesOutWhatTheCameraCannotSee) {
  Block(0.0f, 0.0f, "floor");
  Block(20.0f, 0.0f, "floor");  // right of the view
  Block(-8.5f, 0.0f, "floor");  // straddles the left edge: drawn
  Sprite({0.0f, 9.0f, 0.0f});   // above the view
  // Right of the view, but lying down it reaches back in to x = 8.
  SpriteRenderer& pole = Sprite({12.0f, 0.0f, 0.0f});
  pole.size = {0.5f, 8.0f};
  pole.GetTransform().SetRotation(90.0f);
  SpriteRenderer& far = Sprite({14.0f, 0.0f, 0.0f});  // standing up it stays outside
  far.size = {0.5f, 8.0f};
  FrameBuilder builder(art, nullptr);
  DrawList list;
  builder.Build(scene, *camera, list);
  EXPECT_EQ(list.vertices.size(), 12u);
}

TEST_F(FrameBuilderTest, MeshesKeepTheirLocalUvAndMoveWithTheirObject) {
  MeshRenderer& floor = Block(3.0f, -2.0f, "floor");
  floor.color = {1.0f, 0.0f, 0.0f, 1.0f};
  MeshRenderer& unknown = Block(-3.0f, -2.0f, "no such material");
  FrameBuilder builder(art, nullptr);
  DrawList list;
  builder.Build(scene, *camera, list);
  ASSERT_EQ(list.batches.size(), 2u);
  const DrawBatch* textured = nullptr;
  for (const DrawBatch& b : list.batches)
    if (b.texture == builder.MaterialTexture("floor")) textured = &b;
  ASSERT_NE(textured, nullptr);
  const DrawVertex& v = list.vertices[list.indices[textured->firstIndex + 2]];
  EXPECT_EQ(v.position, (Vec2{3.5f, -3.0f}));
  EXPECT_EQ(v.uv, (Vec2{0.5f, -1.0f}));
  EXPECT_EQ(v.color, (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(builder.MaterialTexture(unknown.material), kAtlasTexture);
}

}  // namespace
}  // namespace quobble
