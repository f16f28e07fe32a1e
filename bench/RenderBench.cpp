// Rendering cost per frame at 1280×720 under Mesa's software GL, offscreen:
// CPU milliseconds (median and p99) of one frame of the scene, drawing and
// finishing it, and the draw calls per frame. Scenes: "menu" and "run" are the
// render scenes shared with the render tests (corridor, runner, sign, flag,
// markers, label; the run adds a moving camera, a trail and particles);
// "flicker" is the run with the full-screen pass at work (a smash's channel
// offsets held); "game-menu" is the game's own menu, "game-start" the game after a tap,
// "game-hud" a run with the HUD in place (distance bar, hearts, hold buttons, pause),
// "game-ghost" the game after a tap with the runner in a skin whose trail is after-images,
// and "game-impact" a run held still at the peak of a smash's impact, six frames
// after the ceiling lands: its dust, stones, flash, flicker and shake all at once.
//
//   render_bench [--frames N] [--png PREFIX] [--scene NAME]
//   (--png writes PREFIX-<scene>.png; --scene measures only the scenes of that name)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneAssembly.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/png/PngFile.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "skins/SkinManager.h"
#include "tests/scenarios/RenderScenes.h"

namespace quobble {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUp = 30;                 // frames before measuring
constexpr float kFrameTime = 1.0f / 60.0f;  // s

struct Result {
  double medianMs = 0.0;
  double p99Ms = 0.0;
  int drawCalls = 0;
};

struct BenchScene {
  const char* name;
  std::function<void(Scene&)> build;
  std::function<void(Scene&)> advance;  // before each frame; may be empty
};

void BuildGame(Scene& scene, bool tap) {
  Options options;
  options.width = kWidth;
  options.height = kHeight;
  options.dataDir = (std::filesystem::temp_directory_path() / "quobble-render-bench").string();
  std::filesystem::remove_all(options.dataDir);  // always a first start-up
  scene.files.SetDataFolder(options.dataDir);
  RunSummary summary;
  BuildGameScene(scene, options, summary);
  for (int i = 0; i < 10; ++i) scene.Frame(kFrameTime);
  if (GameManager* director = GameManager::Instance(); director && tap) director->StartGame();
}

// A run with the tutorial skipped, begun.
GameManager* BeginRun(Scene& scene) {
  BuildGame(scene, false);
  GameManager* director = GameManager::Instance();
  if (!director) return nullptr;
  director->currentPlayerSave.playedTutorial = true;
  director->StartGame();
  return director;
}

// A run past its start line, once the HUD has slid in.
void BuildRun(Scene& scene) {
  GameManager* director = BeginRun(scene);
  if (!director) return;
  constexpr int kLimit = 60 * 30;  // frames
  for (int i = 0; i < kLimit && director->CurrentGameState() != GameState::InGame; ++i)
    scene.Frame(kFrameTime);
  for (int i = 0; i < 70; ++i) scene.Frame(kFrameTime);
}

// A run stopped (time scale 0) six frames after the first impact.
void BuildImpact(Scene& scene) {
  if (!BeginRun(scene)) return;
  int impactFrame = -1;
  GameManager::OnSmash.Subscribe([&] { impactFrame = scene.time.frameCount; }, &scene);
  constexpr int kPeak = 6;  // frames after the impact: the dust is out, the flash still on
  for (int i = 0; i < 60 * 30 && (impactFrame < 0 || scene.time.frameCount < impactFrame + kPeak);
       ++i)
    scene.Frame(kFrameTime);
  GameManager::OnSmash.Unsubscribe(static_cast<const void*>(&scene));
  scene.time.timeScale = 0.0f;
}

// The channel offsets at the height of a smash's flicker, held for every frame.
Material FlickerMaterial() {
  Material m("channel_offset");
  m.SetFloat("_RedX", 0.001f);
  m.SetFloat("_RedY", 0.001f);
  m.SetFloat("_GreenX", -0.001f);
  m.SetFloat("_GreenY", -0.001f);
  return m;
}

std::vector<BenchScene> Scenes(Material& flicker) {
  return {
      {"menu", [](Scene& s) { RenderScenes::Menu(s, kWidth, kHeight); }, {}},
      {"run", [](Scene& s) { RenderScenes::Run(s, kWidth, kHeight); },
       [](Scene& s) { RenderScenes::Advance(s, kFrameTime); }},
      {"flicker",
       [&flicker](Scene& s) {
         RenderScenes::Run(s, kWidth, kHeight);
         Camera::Main(s)->fullScreenMaterial = &flicker;
       },
       [](Scene& s) { RenderScenes::Advance(s, kFrameTime); }},
      {"game-menu", [](Scene& s) { BuildGame(s, false); }, {}},
      {"game-start", [](Scene& s) { BuildGame(s, true); }, {}},
      {"game-hud", [](Scene& s) { BuildRun(s); }, {}},
      {"game-ghost",
       [](Scene& s) {
         BuildGame(s, true);
         if (SkinManager* skins = SkinManager::Instance())
           skins->ApplySkin("GhostFace", "Ghost", false, false);
       },
       {}},
      {"game-impact", [](Scene& s) { BuildImpact(s); }, {}},
  };
}

Result Measure(const BenchScene& bench, int frames, const std::string& png, SdlWindow& window,
               GlRenderer& renderer) {
  Scene scene;
  bench.build(scene);
  std::vector<double> ms;
  Result result;
  for (int i = 0; i < kWarmUp + frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (bench.advance) bench.advance(scene);
    scene.Frame(kFrameTime);
    renderer.Render(scene, kWidth, kHeight);
    renderer.Finish();
    const auto end = std::chrono::steady_clock::now();
    if (i >= kWarmUp) ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    result.drawCalls = std::max(result.drawCalls, renderer.DrawCalls());
    if (i + 1 == kWarmUp + frames && !png.empty())
      PngFile::Write(renderer.ReadPixels(), png + "-" + bench.name + ".png");
    window.Present();
  }
  std::sort(ms.begin(), ms.end());
  result.medianMs = ms[ms.size() / 2];
  result.p99Ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  return result;
}

}  // namespace
}  // namespace quobble

int main(int argc, char** argv) {
  using namespace quobble;
  int frames = 600;
  std::string png;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
    if (arg == "--png") png = argv[i + 1];
    if (arg == "--scene") only = argv[i + 1];
  }
  std::unique_ptr<SdlWindow> window =
      SdlWindow::Open({"render bench", kWidth, kHeight, true, false});
  if (!window) return 1;
  Scene content;  // only for its content folder
  const ArtSet art = ArtBaker::Bake(content.resources);
  FontLibrary fonts(content.resources);
  TextLayout text(fonts);
  GlRenderer renderer(art, &text);
  std::printf("scene        median_ms  p99_ms  draw_calls  (%dx%d, %d frames)\n", kWidth, kHeight,
              frames);
  Material flicker = FlickerMaterial();
  for (const BenchScene& bench : Scenes(flicker)) {
    if (!only.empty() && only != bench.name) continue;
    const Result r = Measure(bench, frames, png, *window, renderer);
    std::printf("%-11s  %9.2f  %6.2f  %10d\n", bench.name, r.medianMs, r.p99Ms, r.drawCalls);
  }
  return 0;
}
