#include "platform/Component.h"

#include "platform/Log.h"
#include "platform/Scene.h"

namespace quobble {

Transform& Component::GetTransform() const { return owner->transform; }
Scene& Component::GetScene() const { return owner->GetScene(); }
Time& Component::GetTime() const { return owner->GetScene().time; }
Random& Component::GetRandom() const { return owner->GetScene().random; }
Random& Component::GetEffectsRandom() const { return owner->GetScene().effectsRandom; }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  Refresh();
}

void Component::Refresh() {
  Scene& scene = GetScene();
  const bool objectActive = owner->ActiveInHierarchy();
  if (!created) {
    if (!objectActive) return;  // created the first time its object is active
    if (scene.Loading()) {
      scene.Hold(this);
      return;
    }
    Create();
    RunOwedEnable();
    return;
  }
  if (enabled && objectActive) {
    if (live) return;  // live already, or its owed OnEnable is still to come
    if (scene.Loading()) {
      scene.Hold(this);
      return;
    }
    SetLive(true);
    OnEnable();
    return;
  }
  if (!live) return;
  SetLive(false);
  scene.routines.StopAllOf(this);
  if (enableOwed) {
    enableOwed = false;  // stopped before its OnEnable ran: no OnDisable either
    return;
  }
  OnDisable();
}

void Component::Create() {
  created = true;
  enableOwed = enabled;
  SetLive(enabled);  // live during OnCreate already, so that it may start routines
  OnCreate();
}

void Component::RunOwedEnable() {
  if (!enableOwed) return;
  enableOwed = false;
  OnEnable();
}

void Component::WakeCreate() {
  lifecycleHeld = false;
  if (!created && owner->ActiveInHierarchy()) Create();
}

void Component::WakeEnable() {
  if (enableOwed) {
    RunOwedEnable();
    return;
  }
  // Held while it loaded after an earlier life: enabled again now.
  if (!created || live || !enabled || !owner->ActiveInHierarchy()) return;
  SetLive(true);
  OnEnable();
}

void Component::SetLive(bool value) {
  if (live == value) return;
  live = value;
  GetScene().SetLive(this, value);
}

void Component::RunFirstFrame() {
  started = true;
  OnFirstFrame();
}

RoutineId Component::StartRoutine(Routine routine) {
  // Callers get id 0 when the routine is refused.
  if (!live) {
    Log::Warning("Routine not started: its component is inactive");
    return 0;
  }
  return GetScene().routines.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetScene().routines.Stop(id); }

void Component::StopAllRoutines() { GetScene().routines.StopAllOf(this); }

}  // namespace quobble
