#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace quobble {
namespace {

// Writes every hook it receives into a shared journal as "<name>.<hook>".
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name)
      : log(journal), label(std::move(name)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnFirstFrame() override { Note("first"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void FixedUpdate() override { Note("fixed"); }

 private:
  void Note(const char* hook) { log.push_back(label + "." + hook); }
  std::vector<std::string>& log;
  std::string label;
};

TEST(Scene, ActivationRunsParentBeforeChildrenAndDeactivationChildrenFirst) {
  std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  SceneObject& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  SceneObject& child = scene.CreateObject("child", &parent.transform);
  SceneObject& grandchild = scene.CreateObject("grandchild", &child.transform);
  SceneObject& sibling = scene.CreateObject("sibling", &parent.transform);
  grandchild.AddComponent<Recorder>(journal, "g");
  sibling.AddComponent<Recorder>(journal, "s");
  child.AddComponent<Recorder>(journal, "c");
  parent.AddComponent<Recorder>(journal, "p");
  EXPECT_TRUE(journal.empty()) << "nothing runs on an inactive tree";

  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.create", "p.enable", "c.create", "c.enable",
                                               "g.create", "g.enable", "s.create", "s.enable"}));
  journal.clear();
  parent.SetActive(false);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"g.disable", "c.disable", "s.disable", "p.disable"}));
  journal.clear();
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.enable", "c.enable", "g.enable", "s.enable"}))
      << "OnCreate runs once";
}

TEST(Scene, ReparentingUnderAnInactiveObjectDisables) {
  std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  SceneObject& parked = scene.CreateObject("parked");
  parked.SetActive(false);
  SceneObject& object = scene.CreateObject("object");
  object.AddComponent<Recorder>(journal, "o");
  object.transform.SetParent(&parked.transform);
  EXPECT_FALSE(object.ActiveInHierarchy());
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_EQ(journal, (std::vector<std::string>{"o.create", "o.enable", "o.disable"}));
}

TEST(Scene, FrameRunsPhasesInOrderWithOneFixedStepPerSixtieth) {
  std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
  journal.clear();
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.fixed", "a.update", "a.late"}));
  journal.clear();
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.fixed", "a.update", "a.late"}));
}

TEST(Scene, FixedStepsFollowScaledTimeAndAreCappedAfterAStall) {
  std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
  const auto fixedCount = [&] {
    const auto n = std::count(journal.begin(), journal.end(), "a.fixed");
    journal.clear();
    return n;
  };
  journal.clear();
  scene.time.timeScale = 2.0f;
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(fixedCount(), 2);
  scene.time.timeScale = 0.0f;
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(fixedCount(), 0);
  scene.time.timeScale = 1.0f;
  scene.Frame(2.0f);  // a two-second stall
  EXPECT_EQ(fixedCount(), Scene::kMaxFixedSteps);
  scene.Frame(1.0f / 60.0f);
  EXPECT_LE(fixedCount(), 2) << "the stall's backlog is dropped";
}

TEST(Scene, FindFirstSkipsInactiveAndInstantiateNamesInstances) {
  std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  SceneObject& hidden = scene.CreateObject("hidden");
  Recorder* first = hidden.AddComponent<Recorder>(journal, "h");
  Recorder* second = scene.CreateObject("shown").AddComponent<Recorder>(journal, "s");
  EXPECT_EQ(scene.FindFirst<Recorder>(), first);
  hidden.SetActive(false);
  EXPECT_EQ(scene.FindFirst<Recorder>(), second);
  EXPECT_EQ(scene.CountOf<Recorder>(), 2u);

  const ObjectTemplate& recipe =
      scene.AddTemplate(ObjectTemplate("Crate", [](SceneObject& root) { root.layer = 9; }));
  SceneObject& a = scene.Instantiate(recipe, {1.0f, 2.0f, 0.0f}, 0.0f);
  SceneObject& b = scene.Instantiate(recipe, {3.0f, 2.0f, 0.0f}, 0.0f);
  EXPECT_EQ(a.Name(), b.Name());
  EXPECT_EQ(a.Name(), ObjectTemplate::InstanceName("Crate"));
  EXPECT_EQ(b.transform.Position(), (Vec3{3.0f, 2.0f, 0.0f}));
  EXPECT_EQ(a.layer, 9);
}

// A recorder that reads a field its assembly sets after adding it, and may
// switch itself off during its creation.
class Wired : public Recorder {
 public:
  using Recorder::Recorder;
  int* seen = nullptr;  // receives `value` in OnCreate
  int value = 0;
  bool offOnCreate = false;
  void OnCreate() override {
    Recorder::OnCreate();
    if (seen) *seen = value;
    if (offOnCreate) SetEnabled(false);
  }
};

TEST(Scene, ALoadingScopeWakesEveryCreationThenEveryEnableInCreationOrder) {
  std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  int seen = 0;
  {
    const Scene::LoadingScope loading(scene);
    SceneObject& late = scene.CreateObject("late");
    late.SetActive(false);  // activated only after the others are made
    late.AddComponent<Recorder>(journal, "a");
    Wired* b = scene.CreateObject("b").AddComponent<Wired>(journal, "b");
    b->seen = &seen;
    b->value = 7;  // set after AddComponent, read by OnCreate
    scene.CreateObject("c").AddComponent<Wired>(journal, "c")->offOnCreate = true;
    scene.CreateObject("d").AddComponent<Recorder>(journal, "d")->SetEnabled(false);
    late.SetActive(true);
    EXPECT_TRUE(journal.empty()) << "nothing runs while the scene loads";
    EXPECT_EQ(scene.FindFirst<Wired>(), b) << "a held component is found";
    {
      const Scene::LoadingScope nested(scene);  // a nested scope wakes nothing
    }
    EXPECT_TRUE(journal.empty());
  }
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "b.create", "c.create", "d.create",
                                               "a.enable", "b.enable"}))
      << "c switched itself off before its OnEnable (and gets no OnDisable); d is disabled";
  journal.clear();
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "b.first", "a.fixed", "b.fixed",
                                               "a.update", "b.update", "a.late", "b.late"}))
      << "every OnFirstFrame before anything else of the first frame";
}

TEST(Scene, InstantiateSetsTheTemplatesFieldsBeforeCreatingAndCreatesBeforeEnabling) {
  std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  int seen = 0;
  const ObjectTemplate& recipe =
      scene.AddTemplate(ObjectTemplate("Pair", [&journal, &seen](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        SceneObject& child = root.GetScene().CreateObject("child", &root.transform);
        Wired* wired = child.AddComponent<Wired>(journal, "child");
        wired->seen = &seen;
        wired->value = 3;
      }));
  scene.Instantiate(recipe, {}, 0.0f);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"root.create", "child.create", "root.enable",
                                               "child.enable"}));

  journal.clear();
  {
    const Scene::LoadingScope loading(scene);  // instanced while the scene loads
    scene.Instantiate(recipe, {}, 0.0f);
    EXPECT_TRUE(journal.empty()) << "it wakes with the scene";
  }
  EXPECT_EQ(journal.size(), 4u);
}

TEST(Transform, KeepsWorldPlacementWhenReparented) {
  Scene scene;
  SceneObject& parent = scene.CreateObject("parent");
  parent.transform.SetPosition({10.0f, 0.0f, 0.0f});
  parent.transform.SetRotation(90.0f);
  SceneObject& child = scene.CreateObject("child");
  child.transform.SetPosition({10.0f, 1.0f, 0.0f});
  child.transform.SetParent(&parent.transform);
  const Vec3 local = child.transform.LocalPosition();
  EXPECT_NEAR(local.x, 1.0f, 1e-5f);
  EXPECT_NEAR(local.y, 0.0f, 1e-5f);
  EXPECT_NEAR(child.transform.Rotation(), 0.0f, 1e-5f);
  parent.transform.SetPosition({0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(child.transform.Position().y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace quobble

namespace quobble {
namespace {

class Marker : public Component {};

TEST(Scene, ReloadRebuildsFromTheBuilderAtTheEndOfTheFrame) {
  Scene scene;
  int builds = 0;
  scene.SetBuilder([&builds](Scene& s) {
    ++builds;
    s.CreateObject("root").AddComponent<Marker>();
  });
  scene.Reload();
  EXPECT_EQ(builds, 1);
  Marker* first = scene.FindFirst<Marker>();
  ASSERT_NE(first, nullptr);

  // Requested during a frame, the reload waits for the frame to end.
  class Reloader : public Component {
   public:
    void Update() override { GetScene().Reload(); }
  };
  scene.CreateObject("reloader").AddComponent<Reloader>();
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(scene.Objects().size(), 1u) << "only what the builder makes";
  EXPECT_EQ(scene.CountOf<Marker>(), 1u);
}

}  // namespace
}  // namespace quobble
