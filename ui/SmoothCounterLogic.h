#pragma once
// A number that rolls smoothly to a new target: the displayed value moves
// linearly from where it stands to the target over a duration. It only holds
// the number; its users write it into texts.

#include "platform/Component.h"
#include "platform/Routine.h"

namespace quobble {

class SmoothCounterLogic : public Component {
 public:
  float duration = 1.0f;  // s, scaled: time of the current roll

  float RealValue() const { return realValue; }
  float DisplayValue() const { return displayValue; }
  bool Rolling() const { return runningRoutine; }

  // Jumps to `val` at once.
  void SetValue(float val);
  // Rolls to `val` over `dur` seconds; the same target again changes nothing,
  // so callers may repeat it every frame without restarting the roll.
  void SetValue(float val, float dur);

  void OnDisable() override { runningRoutine = false; }

 private:
  Routine CounterRoutine();

  float timer = 0.0f;  // s, time into the current roll
  float realValue = 0.0f;
  float startValue = 0.0f;
  float displayValue = 0.0f;
  bool runningRoutine = false;
};

}  // namespace quobble
