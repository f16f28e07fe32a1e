#include "terrain/SmashTrigger.h"

#include "core/GameManager.h"
#include "platform/Scene.h"

namespace quobble {

void SmashTrigger::OnEnable() {
  didSmash = false;
  runnerInTrigger = false;
  GameManager::OnSmash.Subscribe(this, &SmashTrigger::OnSmash);
}

void SmashTrigger::OnDisable() { GameManager::OnSmash.Unsubscribe(this); }

void SmashTrigger::OnRunnerEnter() {
  runnerInTrigger = true;
  GameManager* gm = GameManager::Instance();
  if (gm) gm->SetInLandmark(true);
  if (!onStay && !didSmash) {
    didSmash = true;
    if (gm) gm->StartSmash(true);
  }
}

void SmashTrigger::Update() {
  if (!onStay || didSmash || !runnerInTrigger) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // While the runner waits inside, the smash clock runs eleven times as fast.
  constexpr float kWaitingClockRate = 10.0f;
  gm->DecreaseSmashInterval(GetTime().deltaTime * kWaitingClockRate);
  const GameState state = gm->CurrentGameState();
  if ((gm->CanSmash() || tutorial) &&
      (state == GameState::InGame || state == GameState::Tutorial)) {
    didSmash = true;
    gm->StartSmash(true);
  }
}

void SmashTrigger::OnRunnerExit() {
  runnerInTrigger = false;
  if (GameManager* gm = GameManager::Instance()) gm->SetInLandmark(false);
  didSmash = true;
}

void SmashTrigger::OnSmash() {
  if (!runnerInTrigger) return;
  didSmash = true;
  // The smash clock counts this smash as having started a shake and a close ago.
  constexpr float kCountedAgo = 2.0f + 0.25f;  // s: the warning shake and the close
  if (GameManager* gm = GameManager::Instance()) gm->SetSmashInterval(GetTime().time - kCountedAgo);
  // The landmark's confetti and fireworks come with the visual effects.
}

}  // namespace quobble
