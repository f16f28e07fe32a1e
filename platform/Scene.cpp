#include "platform/Scene.h"

#include <algorithm>
#include <cassert>

namespace quobble {
namespace {

// The newest scene alive; single-instance lookups search it.
Scene* activeScene = nullptr;

constexpr double kStepTolerance = 1e-6;  // s: frame times equal to the step make one step
constexpr float kSmoothing = 0.1f;       // weight of a new frame in smoothDeltaTime
// Room kept for the components a frame starts: a pattern's worth, some 450
// at most in play. The scene's first frame starts every component and
// needs far more, for that frame only.
constexpr std::size_t kFirstFrameRoom = 2048;

}  // namespace

Scene::Scene() { activeScene = this; }

Scene::~Scene() {
  Clear();
  if (activeScene == this) activeScene = nullptr;
}

Scene* Scene::Active() { return activeScene; }

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *objects.back();
  if (parent) object.transform.SetParent(parent, false);
  return object;
}

SceneObject& Scene::Instantiate(const ObjectTemplate& recipe, Vec3 position, float rotation,
                                Transform* parent) {
  const LoadingScope loading(*this);  // the template's fields first, then creation and enable
  SceneObject& root = CreateObject(ObjectTemplate::InstanceName(recipe.Name()));
  recipe.Build(root);
  root.transform.SetParent(parent, false);
  root.transform.SetPosition(position);
  root.transform.SetRotation(rotation);
  return root;
}

const ObjectTemplate& Scene::AddTemplate(ObjectTemplate recipe) {
  templates.push_back(std::make_unique<ObjectTemplate>(std::move(recipe)));
  return *templates.back();
}

const ObjectTemplate* Scene::FindTemplate(const std::string& name) const {
  for (const auto& t : templates)
    if (t->Name() == name) return t.get();
  return nullptr;
}

void Scene::Destroy(SceneObject& object) {
  if (inFrame) {
    pendingDestroy.push_back(&object);
  } else {
    DestroyNow(object);
  }
}

void Scene::DestroyNow(SceneObject& object) {
  object.SetActive(false);
  // Children go first; copy the list since each removes itself from it.
  const std::vector<Transform*> children = object.transform.Children();
  for (Transform* child : children) DestroyNow(child->Owner());
  object.transform.SetParent(nullptr, false);
  for (const auto& c : object.Components()) {
    std::erase(components, c.get());
    std::erase(liveComponents, c.get());
    std::erase(pendingLive, c.get());
    std::erase(held, c.get());
    std::erase(unstarted, c.get());
    std::replace(waking.begin(), waking.end(), c.get(), static_cast<Component*>(nullptr));
  }
  std::erase_if(objects, [&](const std::unique_ptr<SceneObject>& o) { return o.get() == &object; });
}

void Scene::DestroyPending() {
  while (!pendingDestroy.empty()) {
    SceneObject* object = pendingDestroy.back();
    pendingDestroy.pop_back();
    // Only the address is compared, not followed: the object may be gone already, because it was
    // asked for twice or went along with its parent.
    const bool alive = std::any_of(objects.begin(), objects.end(),
                                   [&](const auto& o) { return o.get() == object; });
    if (alive) DestroyNow(*object);
  }
}

void Scene::Register(Component* component) {
  component->order = nextOrder++;
  components.push_back(component);
  // Room for every component to be live at once, taken while components are
  // made (which allocates anyway), so that enabling pooled objects never does.
  if (liveComponents.capacity() < components.capacity()) {
    liveComponents.reserve(components.capacity());
    pendingLive.reserve(components.capacity());
  }
}

void Scene::Track(const std::type_info& kind, Component* component) {
  std::vector<Component*>& list = tracked[std::type_index(kind)];
  const auto at =
      std::lower_bound(list.begin(), list.end(), component,
                       [](const Component* a, const Component* b) { return a->order < b->order; });
  // Creation numbers are unique, so the search lands on the component itself if it is listed, and
  // adding it twice changes nothing.
  if (at == list.end() || *at != component) list.insert(at, component);
}

void Scene::Untrack(const std::type_info& kind, Component* component) {
  const auto it = tracked.find(std::type_index(kind));
  if (it != tracked.end()) std::erase(it->second, component);
}

const std::vector<Component*>& Scene::Tracked(const std::type_info& kind) const {
  const auto it = tracked.find(std::type_index(kind));
  // An unknown kind yields the shared empty list; the map does not grow.
  return it != tracked.end() ? it->second : noneTracked;
}

void Scene::InsertLive(Component* component) {
  const auto at =
      std::lower_bound(liveComponents.begin(), liveComponents.end(), component,
                       [](const Component* a, const Component* b) { return a->order < b->order; });
  if (at == liveComponents.end() || *at != component) liveComponents.insert(at, component);
}

void Scene::Hold(Component* component) {
  assert(Loading());
  if (component->lifecycleHeld) return;
  component->lifecycleHeld = true;
  held.push_back(component);
}

void Scene::EndLoading() {
  assert(loadingDepth > 0 && "EndLoading without BeginLoading");
  if (--loadingDepth == 0) Wake();
}

// The held components, in creation order: every OnCreate, then every OnEnable.
// A wake inside one of these hooks (an Instantiate) appends its own batch
// behind this one and takes it off again before it returns.
void Scene::Wake() {
  const std::size_t first = waking.size();
  std::sort(held.begin(), held.end(),
            [](const Component* a, const Component* b) { return a->order < b->order; });
  waking.insert(waking.end(), held.begin(), held.end());
  held.clear();
  const std::size_t end = waking.size();
  for (std::size_t i = first; i < end; ++i)
    if (Component* c = waking[i]) c->WakeCreate();
  for (std::size_t i = first; i < end; ++i)
    if (Component* c = waking[i]) c->WakeEnable();
  waking.resize(first);
}

// Runs in a frame, before its phases, so no component is destroyed meanwhile
// (destruction waits for the frame's end). The list is worked through in
// place and keeps kFirstFrameRoom, so a component's first frame does not
// allocate. Components that go live during a batch are appended behind it
// and make the next batch.
void Scene::RunFirstFrames() {
  while (!unstarted.empty()) {
    const auto batchEnd = static_cast<std::ptrdiff_t>(unstarted.size());
    std::sort(unstarted.begin(), unstarted.end(),
              [](const Component* a, const Component* b) { return a->order < b->order; });
    for (std::ptrdiff_t i = 0; i < batchEnd; ++i)
      if (Component* c = unstarted[std::size_t(i)]; c->live) c->EnsureStarted();
    unstarted.erase(unstarted.begin(), unstarted.begin() + batchEnd);
  }
  if (unstarted.capacity() > kFirstFrameRoom) std::vector<Component*>().swap(unstarted);
  if (unstarted.capacity() < kFirstFrameRoom) unstarted.reserve(kFirstFrameRoom);
}

void Scene::SetLive(Component* component, bool live) {
  if (live && !component->started) unstarted.push_back(component);
  if (phaseDepth > 0) {
    if (live) {
      pendingLive.push_back(component);
    } else {
      liveDirty = true;  // its entry stays until the phase ends; the walk skips it
    }
    return;
  }
  if (live) {
    InsertLive(component);
  } else {
    std::erase(liveComponents, component);
  }
}

void Scene::ApplyLiveChanges() {
  if (liveDirty) {
    std::erase_if(liveComponents, [](const Component* c) { return !c->live; });
    liveDirty = false;
  }
  // A component switched off and on within one phase is still listed and also pending; InsertLive
  // finds it and adds no second entry. One switched on and off again is dropped by the live test.
  for (Component* c : pendingLive)
    if (c->live) InsertLive(c);
  pendingLive.clear();
}

template <typename Hook>
void Scene::ForEachLive(Hook hook) {
  ++phaseDepth;
  // SetLive neither inserts nor erases during the walk, so count and indices hold even if a hook
  // starts another walk; only the outermost one applies the changes.
  const std::size_t count = liveComponents.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = liveComponents[i];
    if (c->live) hook(*c);
  }
  if (--phaseDepth == 0) ApplyLiveChanges();
}

// With a step of 0.02 s and an empty accumulator, a frame of 0.5 s runs four steps, then cuts the
// 0.42 s left to 0.02 s, one step for the next frame.
void Scene::FixedSteps(float scaledDelta) {
  fixedAccumulator += scaledDelta;
  const float frameTime = time.time;
  int steps = 0;
  // The tolerance still counts a sum that rounding left just short of a whole step.
  while (fixedAccumulator + kStepTolerance >= time.fixedDeltaTime && steps < kMaxFixedSteps) {
    time.fixedTime += time.fixedDeltaTime;
    // FixedUpdate reads the fixed clock as the time; the frame's own time is put back after the
    // loop.
    time.time = time.fixedTime;
    time.deltaTime = time.fixedDeltaTime;
    ForEachLive([](Component& c) {
      c.EnsureStarted();
      if (!c.noFixedUpdate) c.FixedUpdate();
    });
    if (physics) physics->Step(time.fixedDeltaTime);
    fixedAccumulator -= time.fixedDeltaTime;
    ++steps;
  }
  // A long stall drops the time that was not stepped.
  if (steps == kMaxFixedSteps)
    fixedAccumulator = std::min<double>(fixedAccumulator, time.fixedDeltaTime);
  time.time = frameTime;
}

void Scene::Frame(float unscaledDeltaTime) {
  assert(!inFrame && "Frame is not re-entrant");
  inFrame = true;
  ++time.frameCount;
  const float scaledDelta = unscaledDeltaTime * time.timeScale;
  time.unscaledDeltaTime = unscaledDeltaTime;
  time.unscaledTime += unscaledDeltaTime;

  RunFirstFrames();

  FixedSteps(scaledDelta);

  time.time += scaledDelta;
  time.deltaTime = scaledDelta;
  time.smoothDeltaTime =
      time.frameCount == 1
          ? scaledDelta
          : time.smoothDeltaTime + (scaledDelta - time.smoothDeltaTime) * kSmoothing;
  ForEachLive([](Component& c) {
    c.EnsureStarted();
    if (!c.noUpdate) c.Update();
  });
  routines.ResumeAll();
  ForEachLive([](Component& c) {
    if (!c.noLateUpdate) c.LateUpdate();
  });
  audio.AdvanceFrame(unscaledDeltaTime);
  inFrame = false;

  DestroyPending();
  if (reloadRequested) {
    reloadRequested = false;
    Clear();
    if (build) build(*this);
  }
}

void Scene::Gui() {
  gui.Clear();
  ForEachLive([this](Component& c) { c.OnGui(gui); });
}
void Scene::Pause() {
  ForEachLive([](Component& c) { c.OnPause(); });
}
void Scene::Resume() {
  ForEachLive([](Component& c) { c.OnResume(); });
}
void Scene::Quit() {
  ForEachLive([](Component& c) { c.OnQuit(); });
}

void Scene::Reload() {
  if (inFrame) {
    reloadRequested = true;
    return;
  }
  Clear();
  if (build) build(*this);
}

void Scene::Clear() {
  routines.StopAll();
  for (const auto& o : objects)
    if (!o->transform.Parent()) o->SetActive(false);
  components.clear();
  liveComponents.clear();
  pendingLive.clear();
  held.clear();
  std::fill(waking.begin(), waking.end(), nullptr);
  unstarted.clear();
  tracked.clear();
  // Destroy children before parents: the newest objects first.
  while (!objects.empty()) objects.pop_back();
  pendingDestroy.clear();
  templates.clear();
  deferred.Clear();
  fixedAccumulator = 0.0;
}

}  // namespace quobble
