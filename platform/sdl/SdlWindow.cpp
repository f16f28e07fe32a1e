#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"

namespace quobble {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

void RequestEsContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// SDL falls back to a driver that shows nothing when it finds no display; a
// window asked to be seen needs a real one.
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  return name != "offscreen" && name != "dummy" && SDL_GetNumVideoDisplays() > 0;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings) {
  // Offscreen means no display at all, whatever the environment asks for.
  if (settings.offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Touches should not also arrive as mouse clicks: the event pump reads both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Log::Error(std::string("No display was found: SDL could not start its video (") +
               SDL_GetError() + ")");
    return nullptr;
  }
  if (!settings.offscreen && !HasDisplay()) {
    const char* driver = SDL_GetCurrentVideoDriver();
    Log::Error(std::string("No display was found (SDL's video driver is ") +
               (driver ? driver : "none") + ")");
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  RequestEsContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.width, settings.height, flags);
  if (!window) {
    Log::Error(std::string("SDL could not open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Error(std::string("No OpenGL ES 3.0 context: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  if (settings.vsync && SDL_GL_SetSwapInterval(1) != 0)
    Log::Warning("Vsync is not available; frames are paced by the frame loop");
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(glContext);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(kSubsystems);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window, &width, &height);
}

void SdlWindow::WindowSize(int& width, int& height) const {
  SDL_GetWindowSize(window, &width, &height);
}

Screen SdlWindow::Measure() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  DrawableSize(pw, ph);
  WindowSize(ww, wh);
  return Screen::Whole(pw, ph, ww > 0 ? float(pw) / float(ww) : 1.0f);
}

void SdlWindow::ToggleFullscreen() {
  fullscreen = !fullscreen;
  SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window); }

std::uint32_t SdlWindow::Id() const { return SDL_GetWindowID(window); }

}  // namespace quobble
