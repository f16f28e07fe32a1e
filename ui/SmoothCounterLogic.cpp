#include "ui/SmoothCounterLogic.h"

#include "platform/Math.h"
#include "platform/Scene.h"

namespace quobble {

void SmoothCounterLogic::SetValue(float val) { displayValue = realValue = val; }

void SmoothCounterLogic::SetValue(float val, float dur) {
  if (val == realValue) return;
  duration = dur;
  timer = 0.0f;
  startValue = displayValue;
  realValue = val;
  if (runningRoutine) return;
  if (!IsActiveAndEnabled()) {
    displayValue = realValue;
    return;
  }
  StartRoutine(CounterRoutine());
}

Routine SmoothCounterLogic::CounterRoutine() {
  runningRoutine = true;
  while (true) {
    if (timer >= duration) {
      displayValue = realValue;
      runningRoutine = false;
      co_return;
    }
    timer += GetTime().deltaTime;
    displayValue = Lerp(startValue, realValue, duration > 0.0f ? timer / duration : 1.0f);
    co_await NextFrame{};
  }
}

}  // namespace quobble
