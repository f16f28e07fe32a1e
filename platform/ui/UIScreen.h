#pragma once
// The screen the UI is laid out on: its size and its safe area (the part no
// notch, rounded corner or system bar covers), in pixels with the origin at
// the bottom left.

#include "platform/Screen.h"
#include "platform/ui/UIRect.h"

namespace quobble {

struct UIScreen {
  int width = 2436;
  int height = 1125;
  UIRect safeArea{{0.0f, 0.0f}, {2436.0f, 1125.0f}};

  UIRect Full() const { return {{0.0f, 0.0f}, {float(width), float(height)}}; }

  // From the platform's screen record; an empty or out-of-screen safe area
  // counts as the whole screen.
  static UIScreen From(const Screen& screen) {
    UIScreen s;
    s.width = screen.width > 0 ? screen.width : 1;
    s.height = screen.height > 0 ? screen.height : 1;
    s.safeArea = s.Full();
    const ScreenRect& a = screen.safeArea;
    if (a.width > 0.0f && a.height > 0.0f && a.x >= 0.0f && a.y >= 0.0f &&
        a.x + a.width <= float(s.width) && a.y + a.height <= float(s.height))
      s.safeArea = {{a.x, a.y}, {a.x + a.width, a.y + a.height}};
    return s;
  }
};

}  // namespace quobble
