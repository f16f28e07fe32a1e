#pragma once
// SDL2 backend of the game window. Implements:
// - a resizable, high-DPI aware window with an OpenGL ES 3.0 context and vsync;
// - offscreen mode (SDL's offscreen video driver with EGL), which needs no display;
// - drawable size in pixels and the screen record (Measure), fullscreen
//   toggling, presenting a frame.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Screen.h"

struct SDL_Window;

namespace quobble {

struct WindowSettings {
  std::string title = "Quobble";
  int width = 1280;  // pixels (window points on high-DPI screens)
  int height = 720;
  bool offscreen = false;
  bool vsync = true;
};

class SdlWindow {
 public:
  // The window with a current context, or nullptr (with a log line) when SDL
  // or the driver cannot give one. A window that is not offscreen needs a
  // display: without one (SDL would fall back to a driver that shows nothing)
  // it is "No display was found".
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Size of the drawable in pixels, and the window's size in SDL's points.
  void DrawableSize(int& width, int& height) const;
  void WindowSize(int& width, int& height) const;
  // The screen record of the drawable: its pixels, the whole of it as the
  // safe area (a desktop window has no notches), and pixels per window point.
  Screen Measure() const;
  void ToggleFullscreen();
  void Present();
  std::uint32_t Id() const;

 private:
  SdlWindow(SDL_Window* w, void* context) : window(w), glContext(context) {}
  SDL_Window* window = nullptr;
  void* glContext = nullptr;
  bool fullscreen = false;
};

}  // namespace quobble
