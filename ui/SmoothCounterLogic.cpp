#include "ui/SmoothCounterLogic.h"

#include <algorithm>

#include "platform/Time.h"

namespace quobble {

void SmoothCounterLogic::SetValue(float val) {
  StopAllRoutines();
  runningRoutine = false;
  displayValue = realValue = val;
}

void SmoothCounterLogic::SetValue(float val, float dur) {
  if (val == realValue) return;
  duration = dur;
  timer = 0.0f;
  startValue = displayValue;
  realValue = val;
  if (!runningRoutine && IsActiveAndEnabled()) StartRoutine(CounterRoutine());
}

Routine SmoothCounterLogic::CounterRoutine() {
  runningRoutine = true;
  while (timer < duration) {
    timer += GetTime().deltaTime;
    const float t = std::clamp(timer / duration, 0.0f, 1.0f);
    displayValue = startValue + (realValue - startValue) * t;
    co_await NextFrame{};
  }
  displayValue = realValue;
  runningRoutine = false;
}

}  // namespace quobble
