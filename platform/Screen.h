#pragma once
// The screen the game draws to, as the platform last measured it: one record
// that the camera, the input and the UI all read (Scene::screen). Backends
// fill it (SdlWindow::Measure on desktop); headless runs and tests set it
// from the size they were asked for.

namespace quobble {

// A rectangle in screen pixels, origin bottom left (as pointers are).
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  constexpr bool operator==(const ScreenRect&) const = default;
};

struct Screen {
  int width = 2436;  // pixels of the window or render target
  int height = 1125;
  // The part free of notches, rounded corners and system bars, in which the
  // UI keeps what must be seen and touched; the whole screen on a desktop.
  ScreenRect safeArea{0.0f, 0.0f, 2436.0f, 1125.0f};
  float pixelDensity = 1.0f;  // pixels per window point: 2 on a typical high-density display

  // Width over height; 1 for an empty screen.
  float Aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
  // A screen of width × height pixels whose safe area is all of it.
  static Screen Whole(int width, int height, float density = 1.0f) {
    return {width, height, {0.0f, 0.0f, float(width), float(height)}, density};
  }
  constexpr bool operator==(const Screen&) const = default;
};

}  // namespace quobble
