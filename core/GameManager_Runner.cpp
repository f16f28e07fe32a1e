// The one runner at a time: spawning at the left edge of the track view or beside
// the death position, and the registry the runner's motion component fills.

#include "camera_fx/CameraLogic.h"
#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "core/TrackView.h"
#include "runner/RunnerAnimationLogic.h"
#include "runner/RunnerPhysicsLogic.h"
#include "runner/RunnerSpaceLogic.h"

namespace quobble {

void GameManager::SpawnRunner() { SpawnRunnerAt(std::nullopt); }

void GameManager::ReviveRunner() { SpawnRunnerAt(deathPos + Vec3{-0.1f, 0.0f, 0.0f}); }

std::optional<Vec3> GameManager::RunnerSpawnPoint() const {
  const std::optional<Vec3> world = TrackView::ViewportToWorld(GetScene(), {-0.2f, 0.5f, 10.0f});
  if (!world) return std::nullopt;
  return Vec3{world->x, world->y, 0.0f};
}

void GameManager::SpawnRunnerAt(std::optional<Vec3> position) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool) return;
  if (!position) position = RunnerSpawnPoint();
  if (!position) return;
  const Vec3 at = *position;
  // Enabling the runner registers it through AddRunner.
  if (!pool->Spawn(RunnerTemplate, at, 0.0f, Level::Root())) return;
  if (SceneObject* sensor = pool->Spawn(RunnerSpaceTemplate, at, 0.0f, Level::Root())) {
    if (auto* space = sensor->GetComponent<RunnerSpaceLogic>()) {
      space->attachedObject = currentRunner;
      space->attachedRPL = currentRunnerPhysics;
      if (currentRunnerAnimation) currentRunnerAnimation->mySpaceLogic = space;
    }
  }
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
  if (CameraLogic* camera = CameraLogic::Instance()) camera->followThis = currentRunner;
}

void GameManager::PauseRunnerPhysicsLogic(RunnerPhysicsLogic* rpl, bool pause, bool pose) {
  if (!rpl) return;
  if (pause) {
    rpl->PausePhysicsLogic(pose);
  } else {
    rpl->ResumePhysicsLogic();
  }
}

void GameManager::PauseAllRunnerPhysicsLogic(bool pause, bool pose) {
  if (currentRunnerPhysics) PauseRunnerPhysicsLogic(currentRunnerPhysics, pause, pose);
}

}  // namespace quobble
