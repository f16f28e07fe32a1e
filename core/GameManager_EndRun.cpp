// The player's own end of a run, from the pause screen: the run ends as the
// last heart's loss ends it, with no revive. Its distance, time and end are
// counted once, by the same EndGame as a game over, and the post-game
// stretch pays for the distance run.

#include "core/GameManager.h"
#include "ui/UIHeartDisplay.h"

namespace quobble {

void GameManager::RequestEndRun() {
  if (!MayLeave("RequestEndRun", {GameState::InGame}) || endRunRequested) return;
  endRunRequested = true;
  StartRoutine(EndRunRoutine());
}

// A smash under way (its warning, close, outcome or a revive) plays out
// first: it may end the run itself, and cut short it would leave the
// blocks closed and the runner's speed locked.
Routine GameManager::EndRunRoutine() {
  co_await WaitWhile{[this] { return isPerformingSmashRoutine; }};
  endRunRequested = false;
  if (currentGameState != GameState::InGame) co_return;  // the smash ended it
  EndRunNow();
}

void GameManager::EndRunNow() {
  if (currentRunner) endPos = currentRunner->transform.Position();
  RecordRunnerEnd();
  if (!didReviveThisRun) {
    lastRunLoseDist = endPos.x - startPos.x;
    lastRunLoseTime = Now() - startGameTime;
  }
  lives = 0;
  if (UIHeartDisplay* hearts = UIHeartDisplay::Instance()) hearts->UpdateHearts(lives);
  EndGame();
}

}  // namespace quobble
