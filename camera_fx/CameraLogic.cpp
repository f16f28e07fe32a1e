#include "camera_fx/CameraLogic.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/ComfortManager.h"
#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "runner/RunnerPhysicsLogic.h"

namespace quobble {
namespace {

constexpr float kReferenceWidth = 2436.0f;  // pixels: the width the lead is tuned for
constexpr float kLeadDivisor = 30.0f;       // lead = -(v - 4) / 30 at the reference width
constexpr float kLeadFollowRate = 5.0f;     // interpolation factor per second of the lead
constexpr float kSpawnClearance = 1.0f;     // world units: the runner's width and its trail

}  // namespace

void CameraLogic::OnCreate() {
  camera = GetComponent<Camera>();
  actualPosition = GetTransform().Position();
  shake_positionOffset = {};
  shake_rotationOffset = 0.0f;
}

void CameraLogic::InitCamera() {
  if (!followThis || !followRunner || !camera) return;
  // The runner is held 30 % of the view's width from its left edge on every
  // screen; a portrait view is as wide as the camera's minimum width (it
  // grows in height), so the track ahead stays in view when the phone turns.
  const float lead =
      camera->ViewportToWorldPoint({GlobalSettings::cameraFollowOffsetX, 0.0f, 0.0f}).x;
  followOffset = {-lead, followOffset.y, followOffset.z};
  const Vec3 cameraPosition = GetTransform().Position();
  const Vec3 target = followThis->transform.Position();
  actualPosition = {cameraPosition.x, target.y + followOffset.y, cameraPosition.z};
  prevPosition = target;
}

void CameraLogic::Follow(const Camera& view) {
  const Vec3 target = followThis->transform.Position();
  const float dt = GetTime().fixedDeltaTime;
  const Vec3 next = Lerp(GetTransform().Position(), target + followOffset,
                         dt * GlobalSettings::cameraFollowSpeed);
  // Never back: a runner entering from the left of the view (the first after
  // start-up, a new one after a death) would otherwise pull the view over
  // ground that streaming has already removed.
  actualPosition = {std::max(actualPosition.x, next.x), next.y, next.z};
  prevPosition = target;
  GameManager* director = GameManager::Instance();
  if (director && director->MainRunnerPhysicsLogic()) {
    const float v = director->MainRunnerPhysicsLogic()->CurrentVelocity();
    const int pixels = view.GetScreen().width;
    const float width = static_cast<float>(pixels > 0 ? pixels : 1);
    const Vec3 lead{
        -(v - GlobalSettings::normalVelocity) / (kReferenceWidth / width * kLeadDivisor), 0.0f,
        0.0f};
    runnerSpeedOffset = Lerp(runnerSpeedOffset, lead, dt * kLeadFollowRate);
  }
}

// The smallest camera x at which the view's left edge stands clear right of the
// point where new runners come in. That point belongs to the game's rules (the
// same on every screen); a view wider than the reference one (32:9 and beyond)
// would show it, so there the camera stands a little further right and the
// runner a little left of 30 % of the width. Lower shapes never reach it.
float CameraLogic::SpawnClearX() const {
  const GameManager* director = GameManager::Instance();
  const std::optional<Vec3> spawn = director ? director->RunnerSpawnPoint() : std::nullopt;
  if (!spawn || !camera) return std::numeric_limits<float>::lowest();
  return spawn->x + kSpawnClearance + camera->HalfWidth();
}

void CameraLogic::FixedUpdate() {
  if (followThis && followRunner && camera && followThis->ActiveInHierarchy() &&
      prevPosition.x < followThis->transform.Position().x) {
    Follow(*camera);
  }
  Vec3 position = actualPosition + shake_positionOffset + runnerSpeedOffset;
  position.x = std::max(position.x, SpawnClearX());
  GetTransform().SetPosition(position);
  GetTransform().SetRotation(shake_rotationOffset);
}

void CameraLogic::BrightenBG(float delay) {
  if (!camera) return;
  StopRoutine(fadeRoutine);
  fadeRoutine = StartRoutine(
      FadeBackground(delay, camera->backgroundColor, defaultColor, changeColorDuration));
}

Routine CameraLogic::FadeBackground(float delay, Color from, Color to, float duration) {
  if (delay > 0.0f) co_await WaitSeconds{delay};
  for (float timer = 0.0f; timer < duration; timer += GetTime().deltaTime) {
    camera->backgroundColor = Lerp(from, to, timer / duration);
    co_await NextFrame{};
  }
  camera->backgroundColor = to;
}

void CameraLogic::ShakeCamera(float duration, float posIntensity, float /*rotIntensity*/) {
  StopRoutine(shakeRoutine);
  shakeRoutine = StartRoutine(PositionShake(duration, posIntensity * ComfortManager::ShakeScale()));
}

Routine CameraLogic::PositionShake(float duration, float posIntensity) {
  for (float timer = duration; timer > 0.0f; timer -= GetTime().deltaTime) {
    const float u = GetEffectsRandom().Range(-1.0f, 1.0f);
    shake_positionOffset = {0.0f, u * posIntensity * (timer / duration), 0.0f};
    co_await NextFrame{};
  }
  shake_positionOffset = {};
}

}  // namespace quobble
