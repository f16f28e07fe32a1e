#include "app/WindowedGame.h"

#include "app/ArtCache.h"
#include "app/FrameDriver.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/text/TextLayout.h"

namespace quobble {
namespace {

constexpr const char* kArtCacheFolder = "cache";  // in the data folder

}  // namespace

std::unique_ptr<WindowedGame> WindowedGame::Open(Scene& scene, const WindowSettings& settings) {
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings);
  if (!window) return nullptr;
  std::unique_ptr<WindowedGame> game(new WindowedGame(scene, std::move(window)));
  game->art = ArtCache::Load(scene.resources, scene.files.PathOf(kArtCacheFolder));
  game->renderer = std::make_unique<GlRenderer>(game->art, scene.textLayout);
  // The renderer holds the atlas as a texture; the regions are all that is read later.
  game->art.atlas.ReleasePicture();
  game->FollowDrawableSize();
  return game;
}

// The camera and the pointer coordinates always use the drawable's pixels.
void WindowedGame::FollowDrawableSize() {
  scene.screen = window->Measure();
  width = scene.screen.width;
  height = scene.screen.height;
}

bool WindowedGame::Step(float dt, Image* capture) {
  const WindowEvents events = pump.Poll(scene.input, *window);
  if (events.focusLost && !paused) {
    paused = true;
    scene.Pause();
  }
  if (events.focusGained && paused) {
    paused = false;
    scene.Resume();
  }
  FollowDrawableSize();
  // While the window is away the game stands still; it is still drawn, so the
  // window shows the paused picture.
  const int frames = paused ? 0 : clock.Advance(dt);
  for (int i = 0; i < frames; ++i) {
    if (driver) driver->BeforeFrame(scene);
    scene.Frame(GameClock::kGameFrame);
  }
  scene.Gui();
  renderer->Render(scene, width, height);
  if (capture) *capture = renderer->ReadPixels();
  window->Present();
  return !events.quit;
}

}  // namespace quobble
