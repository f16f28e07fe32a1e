#include "runner/CollectableLogic_Medal.h"

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "terrain/BlockPattern_Postgame.h"

namespace quobble {

void CollectableLogic_Medal::OnCreate() { myRenderer = Object().GetComponent<SpriteRenderer>(); }

void CollectableLogic_Medal::OnEnable() {
  CollectableLogic::OnEnable();
  Show(idleSprite);
  lastCheckTime = GetTime().time;
  nextCheckTime = NextWait();
}

void CollectableLogic_Medal::Update() {
  const float now = GetTime().time;
  if (now - lastCheckTime <= nextCheckTime) return;
  lastCheckTime = now;
  nextCheckTime = NextWait();
  if (GetEffectsRandom().Range(0.0f, 1.0f) >= animationChance) return;
  StopRoutine(glint);
  glint = StartRoutine(Glint());
}

float CollectableLogic_Medal::NextWait() {
  return GetEffectsRandom().Range(animationCheckTimerMin, animationCheckTimerMax);
}

void CollectableLogic_Medal::Show(const std::string& sprite) {
  if (myRenderer) myRenderer->sprite = sprite;
}

Routine CollectableLogic_Medal::Glint() {
  const float frameTime = animationSpeed > 0.0f ? 1.0f / animationSpeed : 0.0f;  // s, scaled
  for (const std::string& frame : animationList) {
    Show(frame);
    co_await WaitSeconds{frameTime};
  }
  Show(idleSprite);
}

void CollectableLogic_Medal::OnCollected() {
  CollectableLogic::OnCollected();
  if (myBlockPattern) myBlockPattern->collectMedal();
  ReturnToPool();
}

}  // namespace quobble
