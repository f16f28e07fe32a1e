#include "app/RunMonitor.h"

#include <algorithm>

#include "runner/RunnerAnimationLogic.h"

namespace quobble {

void RunMonitor::OnEnable() {
  RunnerAnimationLogic::onPoseStruck.Subscribe(this, &RunMonitor::OnPoseStruck);
}

void RunMonitor::OnDisable() {
  RunnerAnimationLogic::onPoseStruck.Unsubscribe(static_cast<const void*>(this));
}

void RunMonitor::OnFirstFrame() {
  if (const GameManager* director = GameManager::Instance()) {
    startRecord = director->currentPlayerSave;
    states.push_back(director->CurrentGameState());
  }
}

void RunMonitor::LateUpdate() {
  const GameManager* director = GameManager::Instance();
  if (!director) return;
  const GameState state = director->CurrentGameState();
  if (states.empty() || states.back() != state) {
    states.push_back(state);
    if (state == GameState::Starting &&
        director->currentPlayerSave.runs > startRecord.runs + runsStarted)
      ++runsStarted;
    if (state == GameState::Ending) ++runsFinished;
  }
  if (director->didReviveThisRun && !revivedThisRun) ++revives;
  revivedThisRun = director->didReviveThisRun;
  MeasurePoseEffect(*director);
}

void RunMonitor::MeasurePoseEffect(const GameManager& director) {
  // Only while this smash's pose is held: afterwards the figure glides home.
  const SceneObject* effect = director.poseEffectInstance;
  const RunnerAnimationLogic* figure = director.MainRunnerAnimationLogic();
  if (!director.IsSmashing() || !effect || !effect->ActiveInHierarchy() || !figure ||
      figure->curAnimationTimescaleMult != 0.0f)
    return;
  const Vec3 anchor = effect->transform.Position() - GameManager::kPoseEffectOffset;
  poseEffectMaxOffset =
      std::max(poseEffectMaxOffset, (anchor - figure->AnimationPosition()).Length());
}

int RunMonitor::Deaths() const {
  const GameManager* director = GameManager::Instance();
  return director ? director->currentPlayerSave.stat_death_count - startRecord.stat_death_count : 0;
}

int RunMonitor::CloseCalls() const {
  const GameManager* director = GameManager::Instance();
  return director
             ? director->currentPlayerSave.stat_closecall_count - startRecord.stat_closecall_count
             : 0;
}

int RunMonitor::Avoids() const {
  const GameManager* director = GameManager::Instance();
  return director
             ? director->currentPlayerSave.stat_crushavoid_count - startRecord.stat_crushavoid_count
             : 0;
}

}  // namespace quobble
