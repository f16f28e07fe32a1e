// Whatever the screen's shape, the camera shows only the world and keeps the
// runner in view with the track ahead of it: the real game, seeded, with the
// bot playing, at screens from portrait 1:2.3 to landscape 2.3:1.

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "runner/RunnerPhysicsLogic.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

constexpr float kEdge = 0.02f;       // world units: samples sit this far inside the view
constexpr float kTrackAhead = 8.0f;  // world units right of the runner: half the narrowest view
constexpr int kSamples = 24;         // per side of the view

struct Shape {
  DrawBox box;
  std::vector<std::array<Vec2, 3>> triangles;
  bool ceiling = false;
};

bool Inside(const std::array<Vec2, 3>& t, Vec2 p) {
  auto side = [](Vec2 a, Vec2 b, Vec2 q) {
    return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
  };
  const float d0 = side(t[0], t[1], p), d1 = side(t[1], t[2], p), d2 = side(t[2], t[0], p);
  const float e = 1e-4f;
  return (d0 >= -e && d1 >= -e && d2 >= -e) || (d0 <= e && d1 <= e && d2 <= e);
}

class ViewCoverageTest : public GameFixture {
 protected:
  void Gather() {
    shapes.clear();
    for (const auto& object : scene->Objects()) {
      if (!object->ActiveInHierarchy()) continue;
      const MeshRenderer* r = object->GetComponent<MeshRenderer>();
      if (!r || !r->IsActiveAndEnabled() || !r->mesh || r->mesh->vertices.empty()) continue;
      Shape s;
      s.ceiling = r->material == "ceiling";
      const DrawTransform m = DrawTransform::Of(r->GetTransform());
      s.box = *r->Bounds(m);
      const Mesh& mesh = *r->mesh;
      for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        s.triangles.push_back({m.Apply(mesh.vertices[mesh.triangles[i]].XY()),
                               m.Apply(mesh.vertices[mesh.triangles[i + 1]].XY()),
                               m.Apply(mesh.vertices[mesh.triangles[i + 2]].XY())});
      shapes.push_back(std::move(s));
    }
  }
  // Inside a block, or in the corridor: a floor block below and a ceiling block
  // above (blocks are columns: outside one but within its far side is past its surface).
  bool Covered(Vec2 p) const {
    bool floorBelow = false, ceilingAbove = false;
    for (const Shape& s : shapes) {
      if (p.x < s.box.min.x || p.x > s.box.max.x) continue;
      if (p.y >= s.box.min.y && p.y <= s.box.max.y)
        for (const auto& t : s.triangles)
          if (Inside(t, p)) return true;
      // Not inside this column's block: past its surface if within its far side.
      if (s.ceiling && p.y < s.box.max.y) ceilingAbove = true;
      if (!s.ceiling && p.y > s.box.min.y) floorBelow = true;
    }
    return floorBelow && ceilingAbove;
  }
  // The first point of the view that shows what lies behind the world, if any.
  bool FindUncovered(Vec2& at) {
    Gather();
    const Camera& camera = *Camera::Main(*scene);
    const Vec2 lo = camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).XY() + Vec2{kEdge, kEdge};
    const Vec2 hi = camera.ViewportToWorldPoint({1.0f, 1.0f, 0.0f}).XY() - Vec2{kEdge, kEdge};
    for (int i = 0; i <= kSamples; ++i)
      for (int j = 0; j <= kSamples; ++j) {
        at = {lo.x + (hi.x - lo.x) * float(i) / kSamples,
              lo.y + (hi.y - lo.y) * float(j) / kSamples};
        if (!Covered(at)) return true;
      }
    return false;
  }

  std::vector<Shape> shapes;
};

TEST_F(ViewCoverageTest, TheViewShowsOnlyTheWorldAndTheTrackAheadAtEveryAspect) {
  struct Size {
    int width, height;
  };
  for (const Size size :
       {Size{1125, 2436}, Size{800, 600}, Size{1280, 720}, Size{2436, 1125}, Size{2436, 1059}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    options.seed = 5;
    options.autoplay = true;
    options.start = true;
    options.width = size.width;
    options.height = size.height;
    Build();
    int uncovered = 0, shortAhead = 0;
    for (int frame = 1; frame <= 3300; ++frame) {
      Frames(1);
      Vec2 at;
      if (FindUncovered(at) && uncovered++ == 0)
        ADD_FAILURE() << "frame " << frame << ": nothing drawn at " << at.x << ", " << at.y;
      const RunnerPhysicsLogic* runner = Director().MainRunnerPhysicsLogic();
      if (!runner || Director().CurrentGameState() != GameState::InGame) continue;
      const Camera& camera = *Camera::Main(*scene);
      const Vec3 p = runner->GetTransform().Position();
      const Vec3 v = camera.WorldToViewportPoint(p);
      if (v.x < 0.0f) continue;  // a runner still coming in from the left
      const float ahead = camera.ViewportToWorldPoint({1.0f, 0.0f, 0.0f}).x - p.x;
      const bool inView = v.y > 0.05f && v.y < 0.95f && ahead >= kTrackAhead;
      if (!inView && shortAhead++ == 0)
        ADD_FAILURE() << "frame " << frame << ": the runner at viewport " << v.x << ", " << v.y
                      << " with " << ahead << " units of track ahead";
    }
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(shortAhead, 0);
  }
}

// A new runner comes in from outside the view on every shape, the first one
// and each after a crush: it is never seen to appear, in mid-air or anywhere.
// A 32:9 screen once showed it 0.5 units inside the left edge.
TEST_F(ViewCoverageTest, ANewRunnerAppearsOutsideTheViewOnEveryShape) {
  constexpr float kRunnerHalfWidth = 0.5f;  // world units, with its outline
  for (auto [w, h] : {std::pair{1024, 768},
                      {1280, 720},
                      {2436, 1125},
                      {3840, 1080},
                      {1125, 2436},
                      {5120, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    BuildBotGame(1, w, h);
    int spawns = 0;
    const SceneObject* last = nullptr;
    for (int frame = 1; frame <= 3 * 60 * 60 && spawns < 3; ++frame) {
      Frames(1);
      const SceneObject* runner = Director().MainRunner();
      const bool spawned = runner && !last;
      last = runner;
      if (!spawned) continue;
      ++spawns;
      const float left = Camera::Main(*scene)->ViewportToWorldPoint({0.0f, 0.5f, 0.0f}).x;
      EXPECT_LT(runner->transform.Position().x + kRunnerHalfWidth, left)
          << "frame " << frame << ": a new runner inside the view";
    }
    EXPECT_GE(spawns, 2) << "the first runner and one after a crush";
  }
}

}  // namespace
}  // namespace quobble
