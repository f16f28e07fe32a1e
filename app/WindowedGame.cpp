#include "app/WindowedGame.h"

#include "app/FrameDriver.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/text/TextLayout.h"

namespace quobble {

std::unique_ptr<WindowedGame> WindowedGame::Open(Scene& scene, const WindowSettings& settings) {
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings);
  if (!window) return nullptr;
  std::unique_ptr<WindowedGame> game(new WindowedGame(scene, std::move(window)));
  game->art = ArtBaker::Bake(scene.resources);
  game->renderer = std::make_unique<GlRenderer>(game->art, scene.textLayout);
  game->FollowDrawableSize();
  return game;
}

// The camera and the pointer coordinates always use the drawable's pixels.
void WindowedGame::FollowDrawableSize() {
  window->DrawableSize(width, height);
  scene.input.screenWidth = width;
  scene.input.screenHeight = height;
  if (Camera* camera = Camera::Main(scene)) {
    camera->pixelWidth = width;
    camera->pixelHeight = height;
  }
}

void WindowedGame::SetHidden(bool isHidden) {
  hidden = isHidden;
  FollowAway();
}

void WindowedGame::FollowAway() {
  const bool away = unfocused || hidden;
  if (away == paused) return;
  paused = away;
  if (paused)
    scene.Pause();
  else
    scene.Resume();
}

bool WindowedGame::Step(float dt, Image* capture) {
  const WindowEvents events = pump.Poll(scene.input, *window);
  if (events.focusLost) unfocused = true;
  if (events.focusGained) unfocused = false;
  FollowAway();
  FollowDrawableSize();
  // While the window is away the game stands still; it is still drawn, so the
  // window shows the paused picture.
  if (!paused) {
    if (driver) driver->BeforeFrame(scene);
    scene.Frame(dt);
  }
  renderer->Render(scene, width, height);
  scene.Gui();
  if (capture) *capture = renderer->ReadPixels();
  window->Present();
  return !events.quit;
}

}  // namespace quobble
