/*
 * Drives an ObjectPool inside a Scene and checks which objects it hands out, in what order and in
 * what state. The fixture puts a Level beside the pool, because spawned objects can be parented to
 * Level::Root(), and registers a template whose objects carry an EnablePosition probe. Tests
 * compare object pointers to tell reuse from creation, and count probes to see how many objects
 * were made. The final test leaves the pool aside and checks how Level::Instance() finds its
 * object.
 */
#include <gtest/gtest.h>

#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/Log.h"

namespace quobble {
namespace {

// Remembers where its object stood when it was enabled.
class EnablePosition : public Component {
 public:
  // Runs during activation, so a reused object records the place it still held from its previous
  // use.
  void OnEnable() override { seenAt = GetTransform().Position(); }
  Vec3 seenAt;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() {
    scene.CreateObject("Level").AddComponent<Level>();
    pool = scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
  }
  Scene scene;
  ObjectPool* pool = nullptr;
  // Declared after scene because members are initialised in declaration order and this initialiser
  // already uses scene.
  const ObjectTemplate& crate = scene.AddTemplate(
      ObjectTemplate("Crate", [](SceneObject& root) { root.AddComponent<EnablePosition>(); }));
};

TEST_F(ObjectPoolTest, CreatesUntilOneIsHandedBackThenReusesTheOldestIdle) {
  SceneObject* a = pool->Spawn(&crate, {});
  SceneObject* b = pool->Spawn(&crate, {});
  EXPECT_NE(a, b) << "the first is still in use";
  // b goes back before a, so the order of return differs from the order of creation and the test
  // can tell which one the pool follows.
  pool->AddObjectToPool(b);
  pool->AddObjectToPool(a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(a->transform.Parent(), &pool->GetTransform());
  EXPECT_EQ(pool->Spawn(&crate, {}), b) << "handed back first, given out first";
  EXPECT_EQ(pool->Spawn(&crate, {}), a);
  EXPECT_EQ(scene.CountOf<EnablePosition>(), 2u);
}

// Idle objects always stay in line: taking and handing back one at a time
// while the others wait cycles through them, oldest first, round and round.
TEST_F(ObjectPoolTest, TakingAndHandingBackCyclesThroughTheIdleOnesInOrder) {
  SceneObject* made[3] = {pool->Spawn(&crate, {}), pool->Spawn(&crate, {}),
                          pool->Spawn(&crate, {})};
  for (SceneObject* object : made) pool->AddObjectToPool(object);
  for (int i = 0; i < 10; ++i) {
    SceneObject* taken = pool->Spawn(&crate, {});
    // Turn 3 expects made[3 % 3], the first object again, because each one joined the back of the
    // line when it was returned.
    ASSERT_EQ(taken, made[i % 3]) << "turn " << i;
    pool->AddObjectToPool(taken);
  }
  EXPECT_EQ(pool->IdleCount(made[0]->Name()), 3u);
  EXPECT_EQ(scene.CountOf<EnablePosition>(), 3u);
}

TEST_F(ObjectPoolTest, ReusedObjectIsEnabledBeforeItIsMoved) {
  SceneObject* a = pool->Spawn(&crate, {1.0f, 1.0f, 0.0f});
  a->transform.SetPosition({5.0f, 5.0f, 0.0f});
  pool->AddObjectToPool(a);
  SceneObject* again = pool->Spawn(&crate, {9.0f, 0.0f, 0.0f}, 30.0f, Level::Root());
  ASSERT_EQ(again, a);
  // Seeing (5, 5) and not (9, 0) proves that OnEnable ran before Spawn placed the object, so a
  // component must not take its new position from there.
  EXPECT_EQ(a->GetComponent<EnablePosition>()->seenAt, (Vec3{5.0f, 5.0f, 0.0f}));
  EXPECT_EQ(a->transform.Position(), (Vec3{9.0f, 0.0f, 0.0f}));
  EXPECT_FLOAT_EQ(a->transform.Rotation(), 30.0f);
  EXPECT_EQ(a->transform.Parent(), Level::Root());
}

TEST_F(ObjectPoolTest, RenamedObjectIsFiledUnderItsNewName) {
  SceneObject* a = pool->Spawn(&crate, {});
  a->SetName("Renamed");
  pool->AddObjectToPool(a);
  EXPECT_EQ(pool->IdleCount("Renamed"), 1u);
  // The template's own instance name has no idle object, so the pool has to create one.
  EXPECT_NE(pool->Spawn(&crate, {}), a);
}

TEST_F(ObjectPoolTest, MissingTemplateLogsOnceForEveryOverload) {
  Log::SetEcho(false);
  LogCapture capture;
  EXPECT_EQ(pool->Spawn(nullptr, {}), nullptr);
  EXPECT_EQ(pool->Spawn(nullptr, {}, 0.0f), nullptr);
  EXPECT_EQ(pool->Spawn(nullptr, {}, Level::Root()), nullptr);
  EXPECT_EQ(pool->Spawn(nullptr, {}, 0.0f, Level::Root()), nullptr);
  Log::SetEcho(true);
  // Four calls give four entries, so an overload that forwards to another must not log a second
  // time.
  ASSERT_EQ(capture.Entries().size(), 4u);
  for (const auto& e : capture.Entries()) EXPECT_EQ(e.message, "Tried to Spawn Null object");
}

TEST_F(ObjectPoolTest, PreloadParksOneIdleInstanceOfEachTemplate) {
  SceneObject& other = scene.CreateObject("OtherPool");
  // Kept inactive until preloadList is filled, since activation is what starts the preload.
  other.SetActive(false);
  auto* preloading = other.AddComponent<ObjectPool>();
  preloading->preloadList = {&crate};
  other.SetActive(true);
  EXPECT_EQ(preloading->IdleCount(ObjectTemplate::InstanceName("Crate")), 1u);
}

TEST(SingleInstance, LooksUpOnFirstUseAndForgetsADestroyedInstance) {
  Scene scene;
  EXPECT_EQ(Level::Instance(), nullptr);
  SceneObject& first = scene.CreateObject("first");
  Level* level = first.AddComponent<Level>();
  scene.CreateObject("second").AddComponent<Level>();
  EXPECT_EQ(Level::Instance(), level);
  scene.Destroy(first);
  // The destroyed Level must not be returned again, so this call has to search anew and finds the
  // one on "second".
  Level* next = Level::Instance();
  EXPECT_NE(next, nullptr);
  EXPECT_NE(next, level);
}

}  // namespace
}  // namespace quobble
