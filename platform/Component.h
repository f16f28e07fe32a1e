#pragma once
// A behaviour attached to a scene object. The scene calls its hooks; the order
// is written down once, in platform/Scene.h.

#include <cstdint>

#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"

namespace quobble {

class Collider;
class GuiContext;
class Scene;
class SceneObject;
class Transform;
struct Time;
class Random;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *owner; }
  Transform& GetTransform() const;
  Scene& GetScene() const;
  Time& GetTime() const;
  Random& GetRandom() const;         // the game's stream
  Random& GetEffectsRandom() const;  // the looks' stream

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled and its object active in the hierarchy: the hooks run.
  bool IsActiveAndEnabled() const { return live; }

  template <typename T>
  T* GetComponent() const;

  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Hooks, called by the scene only; their order is written in platform/Scene.h.
  virtual void OnCreate() {}  // once, the first time the object is active
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnFirstFrame() {}  // once, before the first Update or FixedUpdate
  // The frame hooks do nothing unless overridden. The do-nothing versions
  // note that they ran, and the scene stops calling them: most components
  // have no per-frame work, and a call for each of them every frame adds up.
  virtual void Update() { noUpdate = true; }
  virtual void LateUpdate() { noLateUpdate = true; }
  virtual void FixedUpdate() { noFixedUpdate = true; }
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnContactBegin(Collider& /*other*/) {}
  virtual void OnContactEnd(Collider& /*other*/) {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}
  // Records this frame's immediate-mode drawing (screen pixels), drawn over everything.
  virtual void OnGui(GuiContext& /*gui*/) {}

 private:
  friend class SceneObject;
  friend class Scene;

  // Brings `live` in line with the enabled flag and the object's activity,
  // running OnCreate/OnEnable or OnDisable as that changes; while the scene
  // loads, coming alive waits for the scene's waking passes instead.
  void Refresh();
  // OnCreate, with the component live during it when it is enabled; the
  // OnEnable it then owes runs in RunOwedEnable.
  void Create();
  void RunOwedEnable();
  // The scene's two waking passes over the components a loading scope held.
  void WakeCreate();
  void WakeEnable();
  // Runs OnFirstFrame once; asked of every live component every frame.
  void EnsureStarted() {
    if (!started) RunFirstFrame();
  }
  void RunFirstFrame();

  void SetLive(bool value);

  SceneObject* owner = nullptr;
  std::uint64_t order = 0;  // creation sequence in the scene: the order hooks run in
  bool enabled = true;
  bool live = false;
  bool created = false;
  bool started = false;
  bool lifecycleHeld = false;  // listed among the components a loading scope holds
  bool enableOwed = false;     // created and live, its OnEnable not run yet
  // The component's frame hooks that are the do-nothing ones (found when first called).
  bool noUpdate = false;
  bool noLateUpdate = false;
  bool noFixedUpdate = false;
};

}  // namespace quobble

#include "platform/SceneObject.h"

namespace quobble {
template <typename T>
T* Component::GetComponent() const {
  return owner->GetComponent<T>();
}
}  // namespace quobble
