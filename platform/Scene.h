#pragma once
// The scene: owns every object, runs the frame, keeps the clock and the random
// generator, and resumes routines.
//
// Order of calls (the one place it is written down):
// - Creation: AddComponent on an active object runs OnCreate, then OnEnable, at
//   once. On an inactive object both wait until it first becomes active. An
//   enabled component counts as live during OnCreate, so it may start routines.
// - Activation is synchronous and depth first: the object's own components in
//   the order they were added, then each child in order. Deactivation runs the
//   children first, then the object's own components. Disabling a component
//   stops its routines before OnDisable runs.
// - A frame (Frame):
//   1. fixed steps, as many as the scaled time allows, at most kMaxFixedSteps:
//      each runs FixedUpdate of all live components, then the physics step,
//      then the physics' contact and trigger callbacks;
//   2. Update of all live components (OnFirstFrame first, once per component,
//      before its first Update or FixedUpdate);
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
  Random random;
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

  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Builds the template's tree under `parent` at a world position and rotation.
  SceneObject& Instantiate(const ObjectTemplate& recipe, Vec3 position, float rotation,
                           Transform* parent = nullptr);
  void Destroy(SceneObject& object);

  // The first live component of type T, in creation order; nullptr if none.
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

 private:
  template <typename Hook>
  void ForEachLive(Hook hook);
  void FixedSteps(float scaledDelta);
  void DestroyPending();
  void DestroyNow(SceneObject& object);
  void InsertLive(Component* component);
  void ApplyLiveChanges();

  std::vector<std::unique_ptr<SceneObject>> objects;  // creation order
  std::vector<Component*> components;                 // creation order
  // The live components in creation order: what the phases walk. Changes made
  // during a phase are applied when it ends (see ApplyLiveChanges).
  std::vector<Component*> liveComponents;
  std::map<std::type_index, std::vector<Component*>> tracked;  // see Track
  const std::vector<Component*> noneTracked;                   // Tracked() of an unknown kind
  std::vector<Component*> pendingLive;                         // became live during a phase
  bool liveDirty = false;       // some entry stopped being live during a phase
  int phaseDepth = 0;           // > 0 while a phase walks liveComponents
  std::uint64_t nextOrder = 1;  // creation sequence of the next component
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
  return nullptr;
}

template <typename T>
std::size_t Scene::CountOf() const {
  std::size_t n = 0;
  for (Component* c : components) n += dynamic_cast<T*>(c) ? 1 : 0;
  return n;
}

}  // namespace quobble
