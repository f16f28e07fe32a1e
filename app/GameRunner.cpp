#include "app/GameRunner.h"

#include <cstdio>
#include <iostream>

#include "app/FrameDriver.h"
#include "app/PatternReport.h"
#include "app/RunSummary.h"
#include "app/SceneAssembly.h"
#include "platform/QuitSignal.h"
#include "platform/Scene.h"

namespace quobble {
namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;  // s

int RunHeadless(Scene& scene, const Options& options, const RunSummary& summary) {
  const int frames = options.frames < 0 ? 600 : options.frames;
  FrameDriver driver(options);
  for (int i = 0; i < frames && !QuitSignal::Requested(); ++i) {
    driver.BeforeFrame(scene);
    scene.Frame(kHeadlessFrameTime);
  }
  scene.Quit();
  std::printf("%s\n", summary.Build().dump().c_str());
  return 0;
}

std::filesystem::path ContentFolder(const Options& options, const char* executablePath) {
  return options.contentDir.empty() ? Resources::DefaultContentFolder(executablePath)
                                    : std::filesystem::path(options.contentDir);
}

}  // namespace

void PrepareScene(Scene& scene, const Options& options, const char* executablePath,
                  RunSummary& summary) {
  if (!options.dataDir.empty()) scene.files.SetDataFolder(options.dataDir);
  scene.resources.SetFolder(ContentFolder(options, executablePath));
  BuildGameScene(scene, options, summary);
}

int RunGame(const Options& options, const char* executablePath) {
  if (options.patternReport)
    return RunPatternReport(Resources(ContentFolder(options, executablePath)), std::cout);
  QuitSignal::Install();
  Scene scene;
  RunSummary summary;
  PrepareScene(scene, options, executablePath, summary);
  if (options.headless) return RunHeadless(scene, options, summary);
  std::fputs("quobble: the windowed game is not built yet; use --headless\n", stdout);
  return 0;
}

}  // namespace quobble
