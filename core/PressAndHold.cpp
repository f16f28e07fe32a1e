#include "core/PressAndHold.h"

#include "platform/Time.h"

namespace quobble {

void PressAndHold::Update() {
  if (timer < 0.0f) return;
  timer += GetTime().unscaledDeltaTime;
  if (minWaitTime < timer) {
    timer = -1.0f;
    for (const auto& callback : action)
      if (callback) callback();
  }
}

}  // namespace quobble
