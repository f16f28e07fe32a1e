// Difficulty and speed stages. The stage timer counts seconds of running at
// the normal velocity 4 (a quarter of the distance run in the stage); the
// difficulty follows DifficultyCurve over timer / 120, scaled to 0..34. A
// stage is raised every 500 m of run distance and restarts the timer.

#include <algorithm>

#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "runner/RunnerPhysicsLogic.h"

namespace quobble {

float GameManager::CurrentDifficulty() const {
  const float t = std::clamp(
      DifficultyCurve.Evaluate(difficultyTimer / GlobalSettings::difficultyTime), 0.0f, 1.0f);
  return GlobalSettings::difficultyMin +
         (GlobalSettings::difficultyMax - GlobalSettings::difficultyMin) * t;
}

void GameManager::StartDifficulty() {
  if (!runningDifficultyRoutine) StartRoutine(DifficultyRoutine());
}

Routine GameManager::DifficultyRoutine() {
  difficultyTimer = 0.0f;
  stage = 0;
  runningDifficultyRoutine = true;
  while (true) {
    if (currentGameState != GameState::InGame) {
      difficultyTimer = 0.0f;
      runningDifficultyRoutine = false;
      stage = 0;
      co_return;
    }
    // At the normal velocity 4 the timer runs at real pace.
    constexpr float kPacePerVelocity = 1.0f / GlobalSettings::normalVelocity;
    if (currentRunnerPhysics)
      difficultyTimer +=
          GetTime().deltaTime * currentRunnerPhysics->CurrentVelocity() * kPacePerVelocity;
    co_await NextFrame{};
  }
}

void GameManager::CheckStageRaise() {
  if (curRunDist <= timescaleIncrementDist) return;
  difficultyTimer = 0.0f;
  stage += 1;
  timescaleIncrementDist += GlobalSettings::timescale_incrementDist;
  StartRoutine(delayTimescaleMod());
}

}  // namespace quobble
