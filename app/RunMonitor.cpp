#include "app/RunMonitor.h"

namespace quobble {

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
