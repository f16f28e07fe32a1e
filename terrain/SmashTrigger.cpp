#include "terrain/SmashTrigger.h"

namespace quobble {

void SmashTrigger::OnEnable() {
  didSmash = false;
  runnerInTrigger = false;
}

void SmashTrigger::OnDisable() {}

void SmashTrigger::OnRunnerEnter() {
  runnerInTrigger = true;
  if (!onStay && !didSmash) didSmash = true;
}

void SmashTrigger::OnRunnerExit() {
  runnerInTrigger = false;
  didSmash = true;
}

void SmashTrigger::Update() {}

void SmashTrigger::OnSmash() {
  if (!runnerInTrigger) return;
  didSmash = true;
}

}  // namespace quobble
