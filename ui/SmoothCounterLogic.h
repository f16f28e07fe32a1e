#pragma once
// A number that eases linearly to its target: SetValue(v) jumps, SetValue(v,
// duration) eases from the shown value over duration seconds (scaled). The
// same target again changes nothing; a new one redirects a running ease.

#include "platform/Component.h"

namespace quobble {

class SmoothCounterLogic : public Component {
 public:
  float duration = 1.0f;  // s

  void SetValue(float val);
  void SetValue(float val, float dur);
  float RealValue() const { return realValue; }
  float DisplayValue() const { return displayValue; }
  // Still on its way: the shown value differs from the target.
  bool Rolling() const { return displayValue != realValue; }

  void OnDisable() override { runningRoutine = false; }

 private:
  Routine CounterRoutine();

  float timer = 0.0f;
  float realValue = 0.0f;
  float startValue = 0.0f;
  float displayValue = 0.0f;
  bool runningRoutine = false;
};

}  // namespace quobble
