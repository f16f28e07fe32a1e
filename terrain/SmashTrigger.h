#pragma once
// A smash point of the tutorial and landmark patterns. On entry it sets off a
// smash without the warning shake; with onStay it waits inside until the smash
// clock allows one (at once when `tutorial` is set). Any smash that hits while
// the runner is inside spends it; a landmark trigger then celebrates with
// confetti and fireworks.

#include "terrain/RunnerTrigger.h"

namespace quobble {

class SmashTrigger : public RunnerTrigger {
 public:
  bool onStay = false;    // smash while inside, as soon as allowed, instead of on entry
  bool tutorial = false;  // smash even when the regular smash cycle would not yet allow it
  bool landmark = false;  // confetti and fireworks when its smash happens

  bool DidSmash() const { return didSmash; }
  bool RunnerInTrigger() const { return runnerInTrigger; }
  // Any smash that hits, whoever started it.
  void OnSmash();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  void OnRunnerEnter() override;
  void OnRunnerExit() override;

 private:
  void Celebrate();
  Routine Fireworks(float delay);

  bool didSmash = false;         // this trigger has had its smash
  bool runnerInTrigger = false;  // the runner is inside the area
};

}  // namespace quobble
