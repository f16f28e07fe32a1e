#pragma once
// The game with a window (or an offscreen surface): the SDL window and event
// pump, the baked art and the GL renderer around one scene (its labels drawn
// with the scene's text layout; none without one). One Step is one display
// frame: poll input into scene.input → as many game frames of 1/60 s as the
// display time brings (GameClock) → scene.Gui() (collects OnGui) → render (the
// GUI last) → present. Losing the focus pauses the application (scene.Pause(),
// no game frames); regaining it resumes.

#include <memory>

#include "app/GameClock.h"
#include "platform/Scene.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlWindow.h"

namespace quobble {

class FrameDriver;

class WindowedGame {
 public:
  // Nothing (with a log line) when no window or context can be had.
  static std::unique_ptr<WindowedGame> Open(Scene& scene, const WindowSettings& settings);

  // One display frame of dt real seconds; false once the window was closed. With
  // `capture` the finished picture is read back before it is presented.
  bool Step(float dt, Image* capture = nullptr);
  // What acts on the game before each frame after the devices (the bot, --start).
  void SetDriver(FrameDriver* frameDriver) { driver = frameDriver; }
  GlRenderer& GetRenderer() { return *renderer; }
  void FollowDrawableSize();

 private:
  WindowedGame(Scene& s, std::unique_ptr<SdlWindow> w) : scene(s), window(std::move(w)) {}

  Scene& scene;
  FrameDriver* driver = nullptr;
  std::unique_ptr<SdlWindow> window;
  ArtSet art;
  std::unique_ptr<GlRenderer> renderer;
  SdlEventPump pump;
  bool paused = false;  // the window lost the focus: no scene frames until it is back
  GameClock clock;      // display time to game frames
  int width = 0;        // drawable pixels
  int height = 0;
};

}  // namespace quobble
