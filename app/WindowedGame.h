#pragma once
// The game with a window (or an offscreen surface): the SDL window and event
// pump, the baked art and the GL renderer around one scene (its labels drawn
// with the scene's text layout; none without one). One Step is one display
// frame: poll input into scene.input → as many game frames of 1/60 s as the
// display time brings (GameClock) → scene.Gui() (collects OnGui) → render (the
// GUI last; in a window the objects drawn blended between the last two game
// frames, FrameBlend) → present. Losing the focus, or the page holding the game being
// hidden, pauses the application (scene.Pause(), no game frames); when neither
// holds any more it resumes.

#include <functional>
#include <memory>

#include "app/FrameBlend.h"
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
  // The same, with `beforePresent` called on the finished frame before it is
  // presented (to read it back in parts).
  using FrameHook = std::function<void(GlRenderer&)>;
  bool Step(float dt, const FrameHook& beforePresent);
  // What acts on the game before each frame after the devices (the bot, --start).
  void SetDriver(FrameDriver* frameDriver) { driver = frameDriver; }
  GlRenderer& GetRenderer() { return *renderer; }
  void FollowDrawableSize();
  // The page that shows the window was hidden or shown again (a browser tab).
  void SetHidden(bool isHidden);
  // The screen's covered edges (a phone's notch, rounded corners, system
  // bars), pixels: the screen record's safe area leaves them out.
  void SetSafeAreaInsets(float left, float top, float right, float bottom);

 private:
  WindowedGame(Scene& s, std::unique_ptr<SdlWindow> w) : scene(s), window(std::move(w)) {}
  // Pauses or resumes the scene when the window's being away changed.
  void FollowAway();

  Scene& scene;
  FrameDriver* driver = nullptr;
  std::unique_ptr<SdlWindow> window;
  ArtSet art;
  std::shared_ptr<GlRenderer> renderer;  // watched by the held-back uploads of its atlas
  SdlEventPump pump;
  bool unfocused = false;  // the window lost the keyboard focus
  bool hidden = false;     // the page is hidden
  bool paused = false;     // unfocused or hidden: no game frames until both are over
  GameClock clock;         // display time to game frames
  FrameBlend blend;        // the picture between the last two game frames
  bool blending = false;   // in a window; offscreen pictures show the last frame as it is
  // Edges of the screen the platform reports covered (notches, rounded
  // corners, system bars), pixels: left, top, right, bottom.
  float insets[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  int width = 0;  // drawable pixels
  int height = 0;
};

}  // namespace quobble
