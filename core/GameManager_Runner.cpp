// The one runner at a time: spawning at the left edge of the view or beside
// the death position, and the registry the runner's motion component fills.

#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/Camera.h"

namespace quobble {

void GameManager::SpawnRunner() { SpawnRunnerAt(std::nullopt); }

void GameManager::ReviveRunner() { SpawnRunnerAt(deathPos + Vec3{-0.1f, 0.0f, 0.0f}); }

void GameManager::SpawnRunnerAt(std::optional<Vec3> position) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool) return;
  Vec3 at;
  if (position) {
    at = *position;
  } else {
    // A fifth of a screen width left of the view, at mid height.
    const Camera* camera = Camera::Main(GetScene());
    if (!camera) return;
    const Vec3 world = camera->ViewportToWorldPoint({-0.2f, 0.5f, 10.0f});
    at = {world.x, world.y, 0.0f};
  }
  // Enabling the runner registers it through AddRunner.
  if (!pool->Spawn(RunnerTemplate, at, 0.0f, Level::Root())) return;
  // Pending the runner's sensor: spawn RunnerSpaceTemplate at the runner, set
  // its attachedObject = currentRunner and attachedRPL = currentRunnerPhysics,
  // and currentRunnerAnimation->mySpaceLogic = the sensor.
  SetCameraFocus();
}

void GameManager::AddRunner(RunnerPhysicsLogic* rpl, SceneObject* runnerObject,
                            RunnerAnimationLogic* animation) {
  currentRunner = runnerObject;
  currentRunnerPhysics = rpl;
  currentRunnerAnimation = animation;
}

void GameManager::RemoveRunner(RunnerPhysicsLogic* /*rpl*/) {
  currentRunner = nullptr;
  currentRunnerPhysics = nullptr;
  currentRunnerAnimation = nullptr;
}

void GameManager::SetCameraFocus() {
  if (!currentRunner) return;
  // Pending the camera: CameraLogic.followThis = currentRunner.
}

void GameManager::PauseRunnerPhysicsLogic(RunnerPhysicsLogic* rpl, bool /*pause*/, bool /*pose*/) {
  if (!rpl) return;
  // Pending the runner: pause ? rpl->PausePhysicsLogic(pose) : rpl->ResumePhysicsLogic().
}

void GameManager::PauseAllRunnerPhysicsLogic(bool pause, bool pose) {
  if (currentRunnerPhysics) PauseRunnerPhysicsLogic(currentRunnerPhysics, pause, pose);
}

}  // namespace quobble
