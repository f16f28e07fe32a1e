// Rendering cost per frame at 1280×720 under Mesa's software GL, offscreen:
// CPU milliseconds (median and p99) of building, drawing and finishing one
// frame, and the draw calls per frame, for the menu and for a run.
//
//   render_bench [--frames N] [--png PREFIX]   (PREFIX-menu.png, PREFIX-run.png)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/png/PngFile.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/FontLocator.h"
#include "platform/text/FreetypeFont.h"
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

Result Measure(bool run, int frames, const std::string& png, SdlWindow& window,
               GlRenderer& renderer) {
  Scene scene;
  if (run) {
    RenderScenes::Run(scene, kWidth, kHeight);
  } else {
    RenderScenes::Menu(scene, kWidth, kHeight);
  }
  std::vector<double> ms;
  Result result;
  for (int i = 0; i < kWarmUp + frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (run) RenderScenes::Advance(scene, kFrameTime);
    scene.Frame(kFrameTime);
    renderer.Render(scene, kWidth, kHeight);
    renderer.Finish();
    const auto end = std::chrono::steady_clock::now();
    if (i >= kWarmUp) ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    result.drawCalls = std::max(result.drawCalls, renderer.DrawCalls());
    if (i + 1 == kWarmUp + frames && !png.empty())
      PngFile::Write(renderer.ReadPixels(), png + (run ? "-run.png" : "-menu.png"));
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
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
    if (arg == "--png") png = argv[i + 1];
  }
  std::unique_ptr<SdlWindow> window =
      SdlWindow::Open({"render bench", kWidth, kHeight, true, false});
  if (!window) return 1;
  Scene content;  // only for its content folder
  const ArtSet art = ArtBaker::Bake(content.resources);
  std::unique_ptr<FreetypeFont> font =
      FreetypeFont::Load(FontLocator::Find(FontLocator::kDefaultPattern));
  GlRenderer renderer(art, font.get());
  std::printf("scene  median_ms  p99_ms  draw_calls  (%dx%d, %d frames)\n", kWidth, kHeight,
              frames);
  for (const bool run : {false, true}) {
    const Result r = Measure(run, frames, png, *window, renderer);
    std::printf("%-5s  %9.2f  %6.2f  %10d\n", run ? "run" : "menu", r.medianMs, r.p99Ms,
                r.drawCalls);
  }
  return 0;
}
