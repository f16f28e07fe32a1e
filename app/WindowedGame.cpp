#include "app/WindowedGame.h"

#include <algorithm>
#include <filesystem>

#include "app/ArtCache.h"
#include "app/FrameDriver.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/sdl/SdlHapticsOutput.h"
#include "platform/text/TextLayout.h"

namespace quobble {
namespace {

constexpr const char* kArtCacheFolder = "cache";  // in the data folder
#ifdef QUOBBLE_SHIPPED_ART_DIR
constexpr const char* kShippedArtFolder = QUOBBLE_SHIPPED_ART_DIR;  // the build's baked atlas
#else
constexpr const char* kShippedArtFolder = "";   // none: the atlas is baked at the first start
#endif
#ifdef QUOBBLE_PACKAGED_ART_DIGEST
// The build's digest of the art in the page's package: the key of the atlas
// the page keeps in its storage, without reading every art file at a start.
constexpr const char* kPackagedArtDigest = QUOBBLE_PACKAGED_ART_DIGEST;
#else
constexpr const char* kPackagedArtDigest = "";  // none: the key is made from the art files
#endif

// Rows of the atlas's second page that one piece of held-back work uploads:
// a 2048-pixel page's 64 rows are half a megabyte, a few ms at a phone's speed.
constexpr int kSecondPageRowsAPiece = 64;

// Where the start holds work back for the frames after the first (the
// page), the atlas's second page goes up in parts between them, so that the
// first screen that draws from it finds it there; the parts of a renderer
// gone by then do nothing.
void UploadSecondPageLater(const std::shared_ptr<GlRenderer>& renderer, const SpriteAtlas& atlas,
                           DeferredWork& later) {
  const int parts = (atlas.Height(1) + kSecondPageRowsAPiece - 1) / kSecondPageRowsAPiece;
  for (int i = 0; i < parts; ++i)
    later.Add([weak = std::weak_ptr<GlRenderer>(renderer)] {
      if (const std::shared_ptr<GlRenderer> uploading = weak.lock())
        uploading->UploadSecondPagePart(kSecondPageRowsAPiece);
    });
}

}  // namespace

std::unique_ptr<WindowedGame> WindowedGame::Open(Scene& scene, const WindowSettings& settings) {
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings);
  if (!window) return nullptr;
  std::unique_ptr<WindowedGame> game(new WindowedGame(scene, std::move(window)));
  game->blending = !settings.offscreen;
  // A window's player may hold a game controller; offscreen runs only count.
  if (!settings.offscreen) scene.haptics.SetOutput(std::make_unique<SdlHapticsOutput>());
  game->art = ArtCache::Load(scene.resources, scene.files.PathOf(kArtCacheFolder),
                             {kShippedArtFolder, kPackagedArtDigest, &scene.deferred});
  game->renderer = std::make_shared<GlRenderer>(game->art, scene.textLayout);
  if (scene.deferred.HeldBack())
    UploadSecondPageLater(game->renderer, game->art.atlas, scene.deferred);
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
  ScreenRect& safe = scene.screen.safeArea;  // origin bottom left
  safe.x += insets[0];
  safe.y += insets[3];
  safe.width = std::max(0.0f, safe.width - insets[0] - insets[2]);
  safe.height = std::max(0.0f, safe.height - insets[1] - insets[3]);
}

void WindowedGame::SetSafeAreaInsets(float left, float top, float right, float bottom) {
  insets[0] = left;
  insets[1] = top;
  insets[2] = right;
  insets[3] = bottom;
  FollowDrawableSize();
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
  if (driver) driver->WindowAway(paused);
}

bool WindowedGame::Step(float dt, Image* capture) {
  if (!capture) return Step(dt, FrameHook());
  return Step(dt, [capture](GlRenderer& finished) { *capture = finished.ReadPixels(); });
}

bool WindowedGame::Step(float dt, const FrameHook& beforePresent) {
  const WindowEvents events = pump.Poll(scene.input, *window);
  if (events.focusLost) unfocused = true;
  if (events.focusGained) unfocused = false;
  FollowAway();
  FollowDrawableSize();
  // While the window is away the game stands still; it is still drawn, so the
  // window shows the paused picture.
  const int frames = paused ? 0 : clock.Advance(dt);
  scene.haptics.Advance(dt);
  for (int i = 0; i < frames; ++i) {
    if (blending && i + 1 == frames) blend.Capture(scene);
    if (driver) driver->BeforeFrame(scene);
    scene.Frame(GameClock::kGameFrame);
  }
  scene.Gui();
  if (blending) blend.Apply(scene, clock.Fraction());
  renderer->Render(scene, width, height);
  if (blending) blend.Restore();
  if (beforePresent) beforePresent(*renderer);
  window->Present();
  return !events.quit;
}

}  // namespace quobble
