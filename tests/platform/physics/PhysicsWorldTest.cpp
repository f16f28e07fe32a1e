#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsHost.h"
#include "platform/physics/PhysicsWorld.h"

namespace quobble {
namespace {

// Writes every callback it gets as "<hook> <other object's name>".
class Recorder : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  Collider* disableOnEnter = nullptr;  // disabled from inside the first callback
  void OnTriggerEnter(Collider& o) override { Note("enter", o); }
  void OnTriggerExit(Collider& o) override { Note("exit", o); }
  void OnContactBegin(Collider& o) override { Note("begin", o); }
  void OnContactEnd(Collider& o) override { Note("end", o); }

 private:
  void Note(const char* hook, Collider& other) {
    log->push_back(Object().Name() + " " + hook + " " + other.Object().Name());
    if (disableOnEnter) disableOnEnter->SetEnabled(false);
    disableOnEnter = nullptr;
  }
};

class PhysicsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override { host = scene.CreateObject("Physics").AddComponent<PhysicsHost>(); }

  Collider& Box(const std::string& name, Vec2 at, BodyKind kind, bool trigger, int layer = 0) {
    SceneObject& object = scene.CreateObject(name);
    object.layer = layer;
    object.transform.SetPosition(Vec3(at));
    object.SetActive(false);
    auto* c = object.AddComponent<Collider>();
    c->shape = ColliderShape::Box;
    c->bodyKind = kind;
    c->isTrigger = trigger;
    object.AddComponent<Recorder>()->log = &log;
    object.SetActive(true);
    return *c;
  }
  void Step() { scene.Frame(1.0f / 60.0f); }

  Scene scene;
  PhysicsHost* host = nullptr;
  std::vector<std::string> log;
};

TEST_F(PhysicsWorldTest, MovedBodyMeetsStaticBlocksAndTriggerAreas) {
  Box("block", {0, 0}, BodyKind::Static, false);
  Box("area", {5, 0}, BodyKind::Static, true);
  Collider& runner = Box("runner", {0, 0.5f}, BodyKind::Moved, false);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"block begin runner", "runner begin block"}));
  log.clear();
  runner.Object().transform.SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"area enter runner", "runner enter area",
                                           "block end runner", "runner end block"}));
  log.clear();
  runner.Object().transform.SetPosition({9, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"area exit runner", "runner exit area"}));
}

// A step puts a static body where its object is now, whichever transform up
// its parents changed since the last step (and only then works it out again).
TEST_F(PhysicsWorldTest, StaticBodyFollowsItsObjectWhicheverParentMovedIt) {
  struct Way {
    const char* name;
    void (*move)(Transform& parent, Transform& grand, Transform& elsewhere, Transform& block);
  };
  const Way ways[] = {
      {"grandparent",
       [](Transform&, Transform& g, Transform&, Transform&) {
         g.SetLocalPosition(g.LocalPosition() + Vec3{5, 0, 0});
       }},
      {"parent",
       [](Transform& p, Transform&, Transform&, Transform&) {
         p.SetPosition(p.Position() + Vec3{5, 0, 0});
       }},
      {"new parent",
       [](Transform&, Transform&, Transform& e, Transform& b) { b.SetParent(&e, false); }},
  };
  float x = 0.0f;  // each way on its own stretch
  for (const Way& way : ways) {
    SceneObject& grand = scene.CreateObject("grand");
    grand.transform.SetPosition({x, 0, 0});
    SceneObject& parent = scene.CreateObject("parent", &grand.transform);
    SceneObject& elsewhere = scene.CreateObject("elsewhere");
    elsewhere.transform.SetPosition({x + 5, 0, 0});
    Collider& block = Box(way.name, {x, 0}, BodyKind::Static, false);
    block.Object().transform.SetParent(&parent.transform, true);
    Box("runner", {x + 5, 0.5f}, BodyKind::Moved, false);
    Step();
    log.clear();
    way.move(parent.transform, grand.transform, elsewhere.transform, block.Object().transform);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{std::string(way.name) + " begin runner",
                                             "runner begin " + std::string(way.name)}))
        << way.name;
    x += 100.0f;
  }
}

TEST_F(PhysicsWorldTest, LayersThatDoNotMeetGiveNoCallbacks) {
  host->world.SetLayersMeet(9, 10, false);
  Box("block", {0, 0}, BodyKind::Static, false, 9);
  Box("runner", {0, 0.5f}, BodyKind::Moved, false, 10);
  Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsWorldTest, ColliderDisabledDuringTheHandOutGetsNoStaleCallback) {
  Collider& area = Box("area", {0, 0}, BodyKind::Static, true);
  Collider& runner = Box("runner", {0, 0}, BodyKind::Moved, false);
  area.Object().GetComponent<Recorder>()->disableOnEnter = &runner;
  Step();
  EXPECT_EQ(log, std::vector<std::string>{"area enter runner"});
  EXPECT_FALSE(runner.InWorld());
  log.clear();
  Step();  // the removed body's contact ended outside a step: nobody is told
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsWorldTest, DynamicBodyTakesImpulseAndMovesItsObject) {
  Collider& debris = Box("debris", {0, 0}, BodyKind::Dynamic, false);
  debris.AddImpulse({2.0f, 0.0f});
  debris.AddTorque(0.5f);
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_GT(debris.Object().transform.Position().x, 0.5f);
  EXPECT_NE(debris.Object().transform.Rotation(), 0.0f);
}

// An object taken from a pool is activated where it was parked and then
// moved: its simulated body must follow it there.
TEST_F(PhysicsWorldTest, DynamicBodyMovedByCodeJumpsWithItsObject) {
  Collider& debris = Box("debris", {0, 100}, BodyKind::Dynamic, false);
  debris.Object().transform.SetPosition({5.0f, 2.0f, 0.0f});
  Step();
  EXPECT_NEAR(debris.Object().transform.Position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(debris.Object().transform.Position().y, 2.0f, 0.1f);
}

// A concave outline collides along its edges; the ground holds debris up
// whichever way round the outline was written.
TEST_F(PhysicsWorldTest, DebrisRestsOnAConcaveOutlineOfEitherWinding) {
  host->world.SetGravity({0.0f, -10.0f});
  const std::vector<Vec2> stepUp = {{-2, 0}, {0, 0}, {0, 1}, {2, 1}, {2, -3}, {-2, -3}};
  for (const bool clockwise : {true, false}) {
    std::vector<Vec2> outline = stepUp;
    if (!clockwise) outline.assign(stepUp.rbegin(), stepUp.rend());
    SceneObject& ground = scene.CreateObject("ground");
    ground.AddComponent<Collider>()->SetPoints(outline);
    Collider& debris = Box("debris", {-1.0f, 2.0f}, BodyKind::Dynamic, false);
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(debris.Object().transform.Position().y, 0.5f, 0.05f) << clockwise;
    scene.Destroy(debris.Object());
    scene.Destroy(ground);
    Step();
  }
}

TEST_F(PhysicsWorldTest, SettingsChangedOnALiveColliderApplyAtTheNextStep) {
  Box("area", {0, 0}, BodyKind::Static, true);
  SceneObject& late = scene.CreateObject("late");  // active: the collider joins at once
  auto* c = late.AddComponent<Collider>();
  late.AddComponent<Recorder>()->log = &log;
  c->shape = ColliderShape::Box;
  c->bodyKind = BodyKind::Moved;
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"area enter late", "late enter area"}));
}

// Outlines and boxes Box2D would assert on join without a shape (a Warning),
// and the game goes on.
TEST_F(PhysicsWorldTest, DegenerateShapesJoinWithoutShape) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::vector<Vec2>> outlines = {
      {{0, 0}, {1, 0}, {2, 0}},                // no area
      {{0, 0}, {1, 0}, {1, 0}, {1, 1}},        // a repeated point
      {{0, 0}, {1, 0}, {1, 1}, {0.001f, 0}},   // last next to first
      {{0, 0}, {1e9f, 0}, {1e9f, 1}, {0, 1}},  // beyond the usable range
      {{0, 0}, {inf, 0}, {0, 1}},              // not finite
      {{0, 0},
       {1, 0},
       {1, 1},
       {0.5f, 1},
       {0.5f, 1.0001f},
       {0, 1},
       {0, 0.5f},
       {0, 0.2f},
       {0, 0.1f}},  // a chain with a repeated point
  };
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    SceneObject& object = scene.CreateObject("outline " + std::to_string(i));
    auto* c = object.AddComponent<Collider>();
    c->SetPoints(outlines[i]);
    EXPECT_TRUE(c->InWorld()) << i;
  }
  for (const Vec2 size : {Vec2{0, 1}, Vec2{1, 0.001f}, Vec2{inf, 1}}) {
    Collider& box = Box("box", {0, 0}, BodyKind::Moved, true);
    box.size = size;
    Step();
    EXPECT_TRUE(box.InWorld());
  }
  EXPECT_EQ(host->world.BodyCount(), outlines.size() + 3);
}

// Colliders leave in any order and the rest keep meeting: the list of live
// colliders stays whole across the compaction of removed slots.
TEST_F(PhysicsWorldTest, RemovingManyCollidersKeepsTheRestLive) {
  std::vector<Collider*> areas;
  for (int i = 0; i < 200; ++i)
    areas.push_back(&Box("area", {float(i) * 3, 0}, BodyKind::Static, true));
  for (int i = 0; i < 200; ++i)
    if (i % 3 != 1) areas[std::size_t(i)]->SetEnabled(false);
  EXPECT_EQ(host->world.BodyCount(), 67u);
  Box("runner", {4 * 3, 0}, BodyKind::Moved, false);  // on area 4, which stays
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"area enter runner", "runner enter area"}));
}

// An overlap query places the asking collider where its object is now and
// the others where the last step put them, and keeps the meeting rules.
TEST_F(PhysicsWorldTest, FindOverlapsAnswersBeforeTheNextStep) {
  Collider& block = Box("block", {0, 0}, BodyKind::Static, false);
  Box("apart", {0, 0}, BodyKind::Static, false, 3);
  host->world.SetLayersMeet(1, 3, false);
  SceneObject& concave = scene.CreateObject("concave");
  concave.transform.SetPosition({3, 0, 0});
  concave.AddComponent<Collider>()->SetPoints(
      {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0}, {-0.5f, 0.5f}});
  Collider& area = Box("area", {9, 0}, BodyKind::Moved, false, 1);
  Step();
  std::vector<Collider*> found;
  area.FindOverlaps(found);
  EXPECT_TRUE(found.empty());
  area.Object().transform.SetPosition({0.5f, 0.5f, 0});
  area.FindOverlaps(found);
  EXPECT_EQ(found, std::vector<Collider*>{&block}) << "not the layer it does not meet";
  found.clear();
  area.Object().transform.SetPosition({3, -0.5f, 0});
  area.FindOverlaps(found);
  EXPECT_EQ(found.size(), 1u) << "an outline made of edges";
  found.clear();
  block.FindOverlaps(found);
  EXPECT_TRUE(found.empty()) << "a static block meets no static one, and the area's body "
                                "is still where the step put it";
  EXPECT_TRUE(log.empty()) << "a query raises no callbacks";
}

}  // namespace
}  // namespace quobble
