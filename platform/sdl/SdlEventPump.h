#pragma once
// SDL2 backend of input polling. Implements:
// - keyboard: arrows, A/D, Escape, Space, Enter, F1, F11 into Input's key state;
// - mouse (left button) and touches as held pointers in drawable pixels,
//   origin bottom left; the mouse wheel's notches;
// - game controllers (opened as they are plugged in): triggers 0..1 and the
//   d-pad's left and right, the back button as Key::Back;
// - window events: close, focus lost and regained, resizes; F11 and
//   Alt+Enter toggle fullscreen.

#include <cstdint>
#include <map>

#include "platform/Input.h"

struct _SDL_GameController;

namespace quobble {

class SdlWindow;

struct WindowEvents {
  bool quit = false;       // the window was closed
  bool focusLost = false;  // this poll saw the window lose the keyboard focus
  bool focusGained = false;
};

class SdlEventPump {
 public:
  SdlEventPump() = default;
  ~SdlEventPump();
  SdlEventPump(const SdlEventPump&) = delete;
  SdlEventPump& operator=(const SdlEventPump&) = delete;

  // Handles every pending event, then writes the held state into `input`.
  WindowEvents Poll(Input& input, SdlWindow& window);

 private:
  void WritePointers(Input& input, SdlWindow& window) const;
  void ReadControllers(Input& input) const;

  bool mouseHeld = false;
  Vec2 mouse;                            // window points, origin top left
  std::map<std::int64_t, Vec2> fingers;  // by finger id: 0..1 of the window, origin top left
  std::map<std::int32_t, _SDL_GameController*> controllers;  // by joystick instance id
};

}  // namespace quobble
