#include "terrain/SmashTrigger.h"

#include "core/GameManager.h"

namespace quobble {

void SmashTrigger::OnEnable() {
  didSmash = false;
  runnerInTrigger = false;
  GameManager::OnSmash.Subscribe(this, &SmashTrigger::OnSmash);
}

void SmashTrigger::OnDisable() { GameManager::OnSmash.Unsubscribe(this); }

void SmashTrigger::OnRunnerEnter() {
  runnerInTrigger = true;
  if (GameManager* gm = GameManager::Instance()) gm->SetInLandmark(true);
  if (!onStay && !didSmash) didSmash = true;
}

void SmashTrigger::OnRunnerExit() {
  runnerInTrigger = false;
  if (GameManager* gm = GameManager::Instance()) gm->SetInLandmark(false);
  didSmash = true;
}

void SmashTrigger::OnSmash() {
  if (!runnerInTrigger) return;
  didSmash = true;
}

}  // namespace quobble
