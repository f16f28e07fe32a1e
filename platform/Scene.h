#pragma once
// The scene: owns every object, runs the frame, keeps the clock and the random
// generators, and resumes routines.
//
// Order of calls (the one place it is written down):
// - Coming alive. Nothing of a scene runs while it is being put together. A
//   loading scope (LoadingScope, or BeginLoading/EndLoading; they nest) holds
//   the lifecycle back: the application assembles the whole scene inside one,
//   creating every object and setting every authored field, and Instantiate
//   builds a template's tree inside one, its fields first. When the outermost
//   scope ends, the components it held wake in two passes, each in creation
//   order: first OnCreate of every one of them, then OnEnable of every one
//   still enabled on an active object. So no creation or enable step sees a
//   field its assembly has not set yet, and no enable step sees a component
//   that is not created yet. While held (and during the creation pass) a
//   component is found by FindFirst as if live, so a creation step reaches
//   managers made after it; only their fields are set by then.
// - A component is created once, the first time its object is active in the
//   hierarchy (also when it is disabled: OnCreate runs, OnEnable waits). An
//   enabled component counts as live during OnCreate, so it may start
//   routines; disabled again before its OnEnable, it gets no OnDisable.
// - Outside a scope, AddComponent on an active object runs OnCreate, then
//   OnEnable, at once; on an inactive object both wait until it first becomes
//   active. Activation is synchronous and depth first: the object's own
//   components in the order they were added, then each child in order.
//   Deactivation runs the children first, then the object's own components.
//   Disabling a component stops its routines before OnDisable runs. A hook
//   that activates objects or adds components during the waking passes brings
//   them alive at once.
// - OnFirstFrame: once per component, at the start of the first frame after
//   it went live, for all such components in creation order, before anything
//   else of that frame; one that goes live during a frame starts before its
//   first FixedUpdate or Update.
// - A frame (Frame):
//   1. fixed steps, as many as the scaled time allows, at most kMaxFixedSteps:
//      each runs FixedUpdate of all live components, then the physics step,
//      then the physics' contact and trigger callbacks;
//   2. Update of all live components;
//   3. routines resumed;
//   4. LateUpdate of all live components, then the audio output advances by
//      the frame's real time (offline outputs render the frame's sound);
//   5. destruction requested during the frame, then a requested reload.
//   Input is polled by the platform before Frame. After it, Gui() runs OnGui
//   of all live components, which record into `gui`; then the renderer draws
//   the frame's passes (world, world-space UI, screen-space UI) and what
//   OnGui recorded last, over everything (the overlay pass).
// - Components created during a phase first take part in the next phase.
// - Nothing is destroyed during a phase; Destroy defers to step 5.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/DeferredWork.h"
#include "platform/Files.h"
#include "platform/Haptics.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/ObjectTemplate.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/render/GuiContext.h"

namespace quobble {

class TextLayout;

// What the scene needs of a physics world: a step that also hands the contacts
// it found to the components.
class ScenePhysics {
 public:
  virtual ~ScenePhysics() = default;
  virtual void Step(float seconds) = 0;
};

class Scene {
 public:
  static constexpr int kMaxFixedSteps = 4;  // per frame, so a stall never spirals

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene the single-instance accessors look in: the newest one alive.
  static Scene* Active();

  Time time;
  // The game's stream: every draw that decides what happens or what a text
  // says. Nothing that depends on the screen, the display rate or what is on
  // view draws from it, so a seed plays one game everywhere.
  Random random;
  // The looks' stream: particles, debris, shakes, flickers and the menu's
  // idle animations. How many of these run may vary (effects are left out of
  // view, comfort settings calm them); their draws never reach the game's.
  Random effectsRandom;
  Files files;          // the persistent data folder
  Resources resources;  // the content folder
  Input input;          // polled by the platform before each frame
  Screen screen;        // measured by the platform before each frame
  Audio audio;          // its output advances at the end of each frame
  Haptics haptics;      // vibrations; the window's loop advances its output
  RoutineScheduler routines{*this};
  // Lays out and measures texts with the game's fonts; set by the application
  // before the scene is built (tests may leave it null: nothing is measured).
  TextLayout* textLayout = nullptr;
  GuiContext gui;             // what OnGui recorded for the coming render (Gui())
  SkeletonLibrary skeletons;  // skeleton files read so far; kept across reloads
  // What the assembly leaves for after the first frame (by default run at once).
  DeferredWork deferred;

  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Builds the template's tree under `parent` at a world position and rotation,
  // inside a loading scope of its own: its components wake before it returns
  // (or with the scene, when the scene is loading).
  SceneObject& Instantiate(const ObjectTemplate& recipe, Vec3 position, float rotation,
                           Transform* parent = nullptr);
  void Destroy(SceneObject& object);

  // The first live component of type T, in creation order, then the first
  // held by a loading scope or waking (enabled, on an active object); nullptr
  // if none.
  template <typename T>
  T* FindFirst() const;
  template <typename T>
  std::size_t CountOf() const;
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }
  // The live components in creation order: far fewer than the objects once
  // pools park theirs. Complete between frames; during a phase, those that
  // went live in it are missing and those that stopped are still listed.
  const std::vector<Component*>& LiveComponents() const { return liveComponents; }
  // Components of one kind that must be found every frame without a walk of
  // every object (the UI's canvases): a component adds itself when it goes
  // live and leaves when it stops. Kept in creation order.
  void Track(const std::type_info& kind, Component* component);
  void Untrack(const std::type_info& kind, Component* component);
  const std::vector<Component*>& Tracked(const std::type_info& kind) const;

  void Frame(float unscaledDeltaTime);
  // Collects this frame's OnGui output into `gui`; call before rendering.
  void Gui();
  void Pause();
  void Resume();
  void Quit();

  // Templates live as long as the scene; objects keep pointers to them.
  const ObjectTemplate& AddTemplate(ObjectTemplate recipe);
  const ObjectTemplate* FindTemplate(const std::string& name) const;

  // Holds the lifecycle back while it lives (see the order above).
  class LoadingScope {
   public:
    explicit LoadingScope(Scene& owner) : scene(owner) { scene.BeginLoading(); }
    ~LoadingScope() { scene.EndLoading(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

   private:
    Scene& scene;
  };
  void BeginLoading() { ++loadingDepth; }
  // The outermost end wakes what the scopes held.
  void EndLoading();
  bool Loading() const { return loadingDepth > 0; }

  void SetPhysics(ScenePhysics* world) { physics = world; }
  ScenePhysics* Physics() const { return physics; }

  // Reload rebuilds the scene from scratch with the builder, at the end of the
  // current frame (or at once outside a frame).
  void SetBuilder(std::function<void(Scene&)> builder) { build = std::move(builder); }
  void Reload();
  void Clear();

  // Called by components and objects.
  void Register(Component* component);
  // A component became live or stopped being live.
  void SetLive(Component* component, bool live);
  // A component that would come alive while the scene loads waits here.
  void Hold(Component* component);

 private:
  template <typename Hook>
  void ForEachLive(Hook hook);
  void FixedSteps(float scaledDelta);
  void DestroyPending();
  void DestroyNow(SceneObject& object);
  void InsertLive(Component* component);
  void ApplyLiveChanges();
  void Wake();
  void RunFirstFrames();
  template <typename T>
  static T* FindWaiting(const std::vector<Component*>& list);

  std::vector<std::unique_ptr<SceneObject>> objects;  // creation order
  std::vector<Component*> components;                 // creation order
  // The live components in creation order: what the phases walk. Changes made
  // during a phase are applied when it ends (see ApplyLiveChanges).
  std::vector<Component*> liveComponents;
  std::map<std::type_index, std::vector<Component*>> tracked;  // see Track
  const std::vector<Component*> noneTracked;                   // Tracked() of an unknown kind
  std::vector<Component*> pendingLive;                         // became live during a phase
  int loadingDepth = 0;                                        // open loading scopes
  std::vector<Component*> held;       // held by the open loading scopes, in the order they asked
  std::vector<Component*> waking;     // the batches being woken (nested wakes append theirs)
  std::vector<Component*> unstarted;  // went live, OnFirstFrame not run yet
  bool liveDirty = false;             // some entry stopped being live during a phase
  int phaseDepth = 0;                 // > 0 while a phase walks liveComponents
  std::uint64_t nextOrder = 1;        // creation sequence of the next component
  std::vector<SceneObject*> pendingDestroy;
  std::vector<std::unique_ptr<ObjectTemplate>> templates;
  ScenePhysics* physics = nullptr;
  std::function<void(Scene&)> build;
  double fixedAccumulator = 0.0;  // s, scaled time not yet stepped
  bool inFrame = false;
  bool reloadRequested = false;
};

template <typename T>
T* Scene::FindFirst() const {
  for (Component* c : liveComponents)
    if (c->IsActiveAndEnabled())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  for (Component* c : pendingLive)  // live since the current phase began
    if (c->IsActiveAndEnabled())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  if (T* t = FindWaiting<T>(waking)) return t;
  return FindWaiting<T>(held);
}

template <typename T>
T* Scene::FindWaiting(const std::vector<Component*>& list) {
  for (Component* c : list)
    if (c && c->Enabled() && c->Object().ActiveInHierarchy())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <typename T>
std::size_t Scene::CountOf() const {
  std::size_t n = 0;
  for (Component* c : components) n += dynamic_cast<T*>(c) ? 1 : 0;
  return n;
}

}  // namespace quobble
