#pragma once
// A UI element that fires its bound action once the pointer has stayed down on
// it for more than minWaitTime real seconds. Real time, so a long press works
// while the game is paused. Fires once per press; holding on does not repeat.

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace quobble {

class PressAndHold : public Component {
 public:
  std::vector<std::function<void()>> action;  // set in the scene
  float minWaitTime = 5.0f;                   // s, real

  // Pointer notifications of the element.
  void OnPointerDown() { timer = 0.0f; }
  void OnPointerUp() { timer = -1.0f; }
  void OnPointerExit() { timer = -1.0f; }

  float Timer() const { return timer; }

  void Update() override;

 private:
  float timer = -1.0f;  // s, real, held so far; negative = not armed
};

}  // namespace quobble
