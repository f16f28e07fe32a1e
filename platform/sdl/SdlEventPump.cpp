#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include "platform/sdl/SdlWindow.h"

namespace quobble {
namespace {

constexpr float kAxisMax = 32767.0f;  // SDL's largest trigger value

bool MapKey(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_a: key = Key::A; return true;
    case SDLK_d: key = Key::D; return true;
    case SDLK_ESCAPE: key = Key::Escape; return true;
    case SDLK_SPACE: key = Key::Space; return true;
    case SDLK_RETURN: key = Key::Enter; return true;
    case SDLK_F1: key = Key::F1; return true;
    case SDLK_F11: key = Key::F11; return true;
    default: return false;
  }
}

void HandleKey(const SDL_KeyboardEvent& e, Input& input, SdlWindow& window) {
  const bool down = e.type == SDL_KEYDOWN;
  // Alt+Enter only toggles fullscreen: it is not also an Enter press.
  if (down && e.keysym.sym == SDLK_RETURN && (e.keysym.mod & KMOD_ALT)) {
    if (!e.repeat) window.ToggleFullscreen();
    return;
  }
  if (down && !e.repeat && e.keysym.sym == SDLK_F11) window.ToggleFullscreen();
  Key key = Key::Count;
  if (MapKey(e.keysym.sym, key)) input.SetKey(key, down);
}

}  // namespace

SdlEventPump::~SdlEventPump() {
  for (const auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
}

WindowEvents SdlEventPump::Poll(Input& input, SdlWindow& window) {
  WindowEvents events;
  SDL_Event e;
  input.wheel = 0.0f;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: events.quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.quit = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focusLost = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focusGained = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: HandleKey(e.key, input, window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          mouseHeld = e.type == SDL_MOUSEBUTTONDOWN;
          mouse = {float(e.button.x), float(e.button.y)};
        }
        break;
      case SDL_MOUSEWHEEL: input.wheel += float(e.wheel.y); break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) mouse = {float(e.motion.x), float(e.motion.y)};
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION: fingers[e.tfinger.fingerId] = {e.tfinger.x, e.tfinger.y}; break;
      case SDL_FINGERUP: fingers.erase(e.tfinger.fingerId); break;
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
          controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = controllers.find(e.cdevice.which); it != controllers.end()) {
          SDL_GameControllerClose(it->second);
          controllers.erase(it);
        }
        break;
      default: break;
    }
  }
  // Keys released while the window was away would otherwise stay held.
  if (events.focusLost) {
    for (int k = 0; k < int(Key::Count); ++k) input.SetKey(Key(k), false);
    mouseHeld = false;
    fingers.clear();
  }
  WritePointers(input, window);
  ReadControllers(input);
  return events;
}

void SdlEventPump::WritePointers(Input& input, SdlWindow& window) const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  window.DrawableSize(pw, ph);
  window.WindowSize(ww, wh);
  std::vector<Pointer> down;
  if (mouseHeld && ww > 0 && wh > 0) {
    const float sx = float(pw) / float(ww);
    const float sy = float(ph) / float(wh);
    down.push_back({0, {mouse.x * sx, float(ph) - mouse.y * sy}, true});
  }
  int id = 1;
  for (const auto& [finger, at] : fingers)
    down.push_back({id++, {at.x * float(pw), (1.0f - at.y) * float(ph)}, true});
  input.SetPointers(down);
}

void SdlEventPump::ReadControllers(Input& input) const {
  input.leftTrigger = input.rightTrigger = 0.0f;
  input.padLeft = input.padRight = false;
  bool back = false;
  for (const auto& [id, c] : controllers) {
    back = back || SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_BACK);
    input.leftTrigger =
        std::max(input.leftTrigger,
                 float(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) / kAxisMax);
    input.rightTrigger =
        std::max(input.rightTrigger,
                 float(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) / kAxisMax);
    input.padLeft =
        input.padLeft || SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    input.padRight =
        input.padRight || SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  }
  input.SetKey(Key::Back, back);
}

}  // namespace quobble
