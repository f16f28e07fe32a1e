#pragma once
// One step of the first-run tutorial, in the order the designer places them:
// a side prompt (isButtonTrigger) that opens for showTime real seconds and is
// answered by a press of the asked side; a speed change (neither flag); and
// the last trigger, which records the tutorial as played and hands the run
// back to the start line. Reacts on every entry.

#include "core/InputManager.h"
#include "terrain/RunnerTrigger.h"

namespace quobble {

class TutorialTrigger : public RunnerTrigger {
 public:
  bool isButtonTrigger = true;
  bool isLastTrigger = false;
  quobble::buttonType buttonType = quobble::buttonType::accelerate;  // the side asked for
  float showTime = 1.5f;  // s real, how long the prompt grows brighter at most

  bool WasPressed() const { return wasPressed; }
  bool CanPress() const { return canPress; }
  // A press of side bt; counts while the prompt is open.
  void OnButtonPressed(quobble::buttonType bt);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnRunnerEnter() override;

 private:
  Routine slowTimeRoutine();

  bool wasPressed = false;  // the asked side was pressed during the prompt
  bool canPress = false;    // the prompt is open for presses
};

}  // namespace quobble
