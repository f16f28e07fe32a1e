#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace quobble {
namespace {

// A drawing component the builder knows nothing of: a 2 × 2 square around its
// object, in whichever pass it is given.
class SquareRenderer : public RendererComponent {
 public:
  std::optional<DrawBox> Bounds(const DrawTransform& m) const override {
    return DrawBox{m.origin - Vec2{1.0f, 1.0f}, m.origin + Vec2{1.0f, 1.0f}};
  }
  void Emit(DrawContext& context) const override {
    const Vec2 o = context.Local().origin;
    const Vec2 uv = context.WhiteUv();
    const DrawVertex quad[4] = {{o + Vec2{-1.0f, -1.0f}, uv, {}},
                                {o + Vec2{1.0f, -1.0f}, uv, {}},
                                {o + Vec2{1.0f, 1.0f}, uv, {}},
                                {o + Vec2{-1.0f, 1.0f}, uv, {}}};
    context.Use(kAtlasTexture);
    context.Quad(quad);
  }
};

// Records one rectangle each time the scene collects the GUI.
class GuiBox : public Component {
 public:
  void OnGui(GuiContext& gui) override { gui.Rect({10.0f, 20.0f}, {30.0f, 40.0f}, {}); }
};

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
    scene.screen = Screen::Whole(1600, 1000);  // a view 16 × 10 units: x −8..8
  }
  MeshRenderer& Block(float x, float y, const char* material) {
    SceneObject& o = scene.CreateObject("Block");
    o.transform.SetPosition({x, y, 0.0f});
    MeshRenderer* r = o.AddComponent<MeshRenderer>();
    Mesh mesh;
    mesh.vertices = {{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, -1.0f}, {-0.5f, -1.0f}};
    for (const Vec3& v : mesh.vertices) mesh.uvs.push_back(v.XY());
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    r->mesh = std::make_shared<const Mesh>(std::move(mesh));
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

  SquareRenderer& Square(Vec3 at, DrawPassId pass) {
    SceneObject& o = scene.CreateObject("Square");
    o.transform.SetPosition(at);
    SquareRenderer* r = o.AddComponent<SquareRenderer>();
    r->pass = pass;
    return *r;
  }
  // Centre of the quad that starts at vertex `first`.
  static Vec2 CentreOf(const DrawList& list, std::uint32_t first) {
    return (list.vertices[first].position + list.vertices[first + 2].position) * 0.5f;
  }

  Scene scene;
  ArtSet art;
  Camera* camera = nullptr;
};

// World items first whatever their depth, then world-space UI in the camera's
// view, then screen-space UI and the GUI in pixels; each pass culls against its own view.
TEST_F(FrameBuilderTest, PassesDrawInOrderEachInItsOwnView) {
  scene.CreateObject("Gui").AddComponent<GuiBox>();
  Square({2.0f, 1.0f, 5.0f}, DrawPassId::WorldUi);        // far, but over the world
  Square({800.0f, 500.0f, 0.0f}, DrawPassId::ScreenUi);   // screen centre, pixels
  Square({3000.0f, 500.0f, 0.0f}, DrawPassId::ScreenUi);  // right of the screen
  Square({800.0f, 500.0f, 0.0f}, DrawPassId::World);      // far right of the world view
  Sprite({-1.0f, 0.0f, -3.0f});
  camera->GetTransform().SetPosition({1.0f, 0.0f, -10.0f});
  scene.Gui();
  scene.Gui();  // a new frame's GUI replaces the last one's
  FrameBuilder builder(art, nullptr);
  DrawList list;
  builder.Build(scene, *camera, list);

  ASSERT_EQ(list.vertices.size(), 16u);
  const DrawPassId order[] = {DrawPassId::World, DrawPassId::WorldUi, DrawPassId::ScreenUi,
                              DrawPassId::Overlay};
  const Vec2 centres[] = {{-1.0f, 0.0f}, {2.0f, 1.0f}, {800.0f, 500.0f}, {20.0f, 30.0f}};
  std::uint32_t first = 0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const DrawPass& pass = list.Pass(order[i]);
    ASSERT_EQ(pass.batches.size(), 1u);
    EXPECT_EQ(pass.batches[0].firstIndex, first);
    EXPECT_EQ(CentreOf(list, list.indices[first]), centres[i]);
    first += pass.batches[0].indexCount;
  }
  EXPECT_EQ(list.Pass(DrawPassId::World).view.centre, (Vec2{1.0f, 0.0f}));
  EXPECT_EQ(list.Pass(DrawPassId::WorldUi).view.halfExtent, (Vec2{8.0f, 5.0f}));
  EXPECT_EQ(list.Pass(DrawPassId::ScreenUi).view.centre, (Vec2{800.0f, 500.0f}));
  EXPECT_EQ(list.Pass(DrawPassId::Overlay).view.halfExtent, (Vec2{800.0f, 500.0f}));
}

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

// Only live renderers draw: not on a parked object nor under a parked parent,
// not while disabled; one brought back draws again. Equal depths draw in the
// order the renderers were made, whichever object carries them.
TEST_F(FrameBuilderTest, DrawsLiveRenderersInTheOrderTheyWereMade) {
  SceneObject& holder = scene.CreateObject("Holder");  // gets its renderer last
  holder.transform.SetPosition({3.0f, 0.0f, 0.0f});
  SpriteRenderer& parked = Sprite({-3.0f, 0.0f, 0.0f});
  parked.Object().SetActive(false);
  SceneObject& parent = scene.CreateObject("Parent");
  parent.SetActive(false);
  SceneObject& child = scene.CreateObject("Child", &parent.transform);
  child.AddComponent<SpriteRenderer>()->sprite = "runner";
  Sprite({-2.0f, 0.0f, 0.0f}).SetEnabled(false);
  Sprite({1.0f, 0.0f, 0.0f});
  SpriteRenderer& back = Sprite({2.0f, 0.0f, 0.0f});
  back.Object().SetActive(false);
  back.Object().SetActive(true);
  holder.AddComponent<SpriteRenderer>()->sprite = "runner";
  FrameBuilder builder(art, nullptr);
  DrawList list;
  builder.Build(scene, *camera, list);
  ASSERT_EQ(list.vertices.size(), 12u);
  for (std::uint32_t quad = 0; quad < 3; ++quad)
    EXPECT_FLOAT_EQ(CentreOf(list, quad * 4).x, float(quad + 1)) << "quad " << quad;
}

// A particle system spreads along the corridor and is never left out whole;
// its particles off view are, unless their quad reaches into it.
TEST_F(FrameBuilderTest, LeavesOutParticlesOffView) {
  auto burst = [&](float x, float size) {
    SceneObject& o = scene.CreateObject("Effect");
    o.transform.SetPosition({x, 0.0f, 0.0f});
    ParticleSystem* ps = o.AddComponent<ParticleSystem>();
    ps->startSpeedMin = ps->startSpeedMax = 0.0f;
    ps->startSizeMin = ps->startSizeMax = size;
    ps->Emit(3);
  };
  burst(0.0f, 1.0f);
  burst(20.0f, 1.0f);  // the view and its margin end at x = 9
  burst(10.5f, 4.0f);  // off view, but 2 units wide either side
  FrameBuilder builder(art, nullptr);
  DrawList list;
  builder.Build(scene, *camera, list);
  EXPECT_EQ(list.vertices.size(), 24u);
}

TEST_F(FrameBuilderTest, MeshesKeepTheirLocalUvAndMoveWithTheirObject) {
  MeshRenderer& floor = Block(3.0f, -2.0f, "floor");
  floor.color = {1.0f, 0.0f, 0.0f, 1.0f};
  MeshRenderer& unknown = Block(-3.0f, -2.0f, "no such material");
  FrameBuilder builder(art, nullptr);
  DrawList list;
  builder.Build(scene, *camera, list);
  ASSERT_EQ(list.Pass(DrawPassId::World).batches.size(), 2u);
  const DrawBatch* textured = nullptr;
  for (const DrawBatch& b : list.Pass(DrawPassId::World).batches)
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
