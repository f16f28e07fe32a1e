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
  const bool objectActive = owner->ActiveInHierarchy();
  if (objectActive && !created) {
    created = true;
    // Live during OnCreate already, so that it may start routines.
    SetLive(enabled);
    OnCreate();
    if (live && enabled && owner->ActiveInHierarchy()) {
      OnEnable();
      return;
    }
    if (live) GetScene().routines.StopAllOf(this);  // disabled during OnCreate: never enabled
    SetLive(false);
  }
  const bool shouldLive = enabled && owner->ActiveInHierarchy();
  if (shouldLive == live) return;
  SetLive(shouldLive);
  if (live) {
    OnEnable();
  } else {
    GetScene().routines.StopAllOf(this);
    OnDisable();
  }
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
  if (!live) {
    Log::Warning("Routine not started: its component is inactive");
    return 0;
  }
  return GetScene().routines.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetScene().routines.Stop(id); }

void Component::StopAllRoutines() { GetScene().routines.StopAllOf(this); }

}  // namespace quobble
