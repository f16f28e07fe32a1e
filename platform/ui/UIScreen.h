#pragma once
// The screen the UI is laid out on: its size and its safe area (the part no
// notch, rounded corner or system bar covers), in pixels with the origin at
// the bottom left.

#include "platform/Input.h"
#include "platform/ui/UIRect.h"

namespace quobble {

struct UIScreen {
  int width = 2436;
  int height = 1125;
  UIRect safeArea{{0.0f, 0.0f}, {2436.0f, 1125.0f}};

  UIRect Full() const { return {{0.0f, 0.0f}, {float(width), float(height)}}; }

  // From what the platform last polled; an empty or out-of-screen safe area
  // counts as the whole screen.
  static UIScreen FromInput(const Input& input) {
    UIScreen s;
    s.width = input.screenWidth > 0 ? input.screenWidth : 1;
    s.height = input.screenHeight > 0 ? input.screenHeight : 1;
    s.safeArea = s.Full();
    const Input::SafeArea& a = input.safeArea;
    if (a.width > 0 && a.height > 0 && a.x >= 0 && a.y >= 0 && a.x + a.width <= s.width &&
        a.y + a.height <= s.height)
      s.safeArea = {{float(a.x), float(a.y)}, {float(a.x + a.width), float(a.y + a.height)}};
    return s;
  }
};

}  // namespace quobble
