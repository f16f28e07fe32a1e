// The ceiling's shake, smash and return motion: three routines that write the
// manager's ceiling offset globalTopBlockPosition (world units,
// negative is down). Every live pattern applies it to its ceiling row each
// frame. Routines step on the scaled frame time, so slow motion slows them.

#include "core/ComfortManager.h"
#include "core/GlobalSettings.h"
#include "platform/Scene.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"

namespace quobble {

void BlockManager::BuildShakeCurves() {
  ac_ShakeCurve.Clear();
  ac_ShakeCurve_Ext.Clear();
  const int keys = int(GlobalSettings::shakeFrameCount);
  for (int k = 0; k < keys; ++k) {
    const float t = float(k) / GlobalSettings::shakeFrameCount;
    const float side = k % 2 == 0 ? 1.0f : -1.0f;
    ac_ShakeCurve.AddKey(t, t * side);   // amplitude grows from 0 to 59/60
    ac_ShakeCurve_Ext.AddKey(t, -side);  // full amplitude throughout
  }
}

void BlockManager::Shake(bool rampUp, float shakeDuration) {
  Shake(rampUp ? ac_ShakeCurve : ac_ShakeCurve_Ext, shakeDuration,
        GlobalSettings::shakeIntensity * ComfortManager::TrembleScale());
}

void BlockManager::Shake(const AnimationCurve& ac, float duration, float intensity) {
  StartRoutine(ShakeRoutine(KeepCurve(shakeCurveInUse, ac), duration, intensity));
}

void BlockManager::Smash(float smashDuration) {
  Smash(ac_SmashCurve, smashDuration, GlobalSettings::smashDistance);
}

void BlockManager::Smash(const AnimationCurve& ac, float duration, float distance) {
  StartRoutine(SmashMotionRoutine(KeepCurve(smashCurveInUse, ac), duration, distance));
}

void BlockManager::ReturnToNormal() {
  ReturnToNormal(ac_ReturnCurve, GlobalSettings::returnDuration, GlobalSettings::smashDistance);
}

void BlockManager::ReturnToNormal(const AnimationCurve& ac, float duration, float distance) {
  StartRoutine(ReturnToNormalRoutine(KeepCurve(returnCurveInUse, ac), duration, distance));
}

// A routine outlives its caller's curve: it reads the manager's own copy. The
// copy reuses its storage, so a smash does not allocate; a motion of the same
// kind started while one runs replaces the curve of both.
const AnimationCurve* BlockManager::KeepCurve(AnimationCurve& slot, const AnimationCurve& ac) {
  if (&slot != &ac) slot = ac;
  return &slot;
}

Routine BlockManager::ShakeRoutine(const AnimationCurve* ac, float duration, float intensity) {
  isShaking = true;
  shakeTimer = 0.0f;
  while (shakeTimer < duration) {
    globalTopBlockPosition = intensity * ac->Evaluate(shakeTimer / duration);
    shakeTimer += GetTime().deltaTime;
    co_await NextFrame{};
  }
  isShaking = false;
  globalTopBlockPosition = intensity * ac->Evaluate(1.0f);
}

Routine BlockManager::SmashMotionRoutine(const AnimationCurve* ac, float duration, float distance) {
  float timer = 0.0f;
  while (timer < duration) {
    globalTopBlockPosition = -(distance * ac->Evaluate(timer / duration));
    timer += GetTime().deltaTime;
    co_await NextFrame{};
  }
  globalTopBlockPosition = -(distance * ac->Evaluate(1.0f));
}

Routine BlockManager::ReturnToNormalRoutine(const AnimationCurve* ac, float duration,
                                            float distance) {
  float timer = 0.0f;
  while (timer < duration) {
    globalTopBlockPosition = distance * ac->Evaluate(timer / duration) - distance;
    timer += GetTime().deltaTime;
    co_await NextFrame{};
  }
  globalTopBlockPosition = distance * ac->Evaluate(1.0f) - distance;
}

}  // namespace quobble
