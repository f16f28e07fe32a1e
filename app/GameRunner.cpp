#include "app/GameRunner.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "app/AnimReport.h"
#ifdef __EMSCRIPTEN__
#include "app/BrowserGame.h"
#endif
#include "app/ContentCheck.h"
#include "app/FrameDriver.h"
#include "app/GameClock.h"
#include "app/PatternReport.h"
#include "app/RunSummary.h"
#include "app/SceneAssembly.h"
#include "app/TextReport.h"
#include "app/WindowedGame.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/QuitSignal.h"
#include "platform/Scene.h"
#include "platform/audio/WavAudioOutput.h"
#include "platform/audio/sdl/SdlAudioOutput.h"
#include "platform/render/png/PngFile.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UIDump.h"

namespace quobble {
namespace {

// Headless and screenshot runs give every display frame one game frame.
constexpr float kHeadlessFrameTime = GameClock::kGameFrame;  // s

// --dump-ui: the visible UI as the last frame left it. False (with an Error)
// when it was asked for and could not be written.
bool DumpUi(const Scene& scene, const Options& options) {
  if (options.dumpUi.empty()) return true;
  const nlohmann::json dump = UIDump::Build(scene, UIScreen::From(scene.screen));
  if (Files::WriteAtomic(options.dumpUi, dump.dump(2) + "\n")) return true;
  Log::Error("The UI dump " + options.dumpUi + " cannot be written");
  return false;
}

constexpr int kLaidOutFramesBeforeDump = 3;  // a placement by the layout takes two frames to settle

int RunHeadless(Scene& scene, const Options& options, const RunSummary& summary) {
  const int frames = options.frames < 0 ? 600 : options.frames;
  FrameDriver driver(options);
  for (int i = 0; i < frames && !QuitSignal::Requested(); ++i) {
    driver.BeforeFrame(scene);
    if (driver.Ended()) break;  // the recorded session played back ends here
    // Nothing is drawn: the frames before a dump are laid out as a window's
    // would be, for what places itself by the last layout.
    if (!options.dumpUi.empty() && frames - i <= kLaidOutFramesBeforeDump)
      UIDump::LayOut(scene, UIScreen::From(scene.screen));
    scene.Frame(kHeadlessFrameTime);
  }
  const bool dumped = DumpUi(scene, options);
  scene.Quit();
  // The WAV file is complete (or known not to be) once its output stops.
  const bool sounded = scene.audio.CloseOutput();
  std::printf("%s\n", summary.Build().dump().c_str());
  return dumped && sounded ? 0 : 1;
}

constexpr float kMaxFrameTime = 0.1f;  // s: a longer stall counts as this much
constexpr int kDefaultScreenshotFrames = 60;

// Real frame times; ends when the window closes, on SIGINT or SIGTERM, or
// after --frames.
int RunWindowed(Scene& scene, const Options& options, const RunSummary& summary) {
  std::unique_ptr<WindowedGame> game =
      WindowedGame::Open(scene, {"Quobble", options.width, options.height, false, true});
  if (!game) {
    Log::Error(
        "The game window could not open. Without a display, --headless plays the game without "
        "a window and --screenshot FILE.png draws it offscreen into a picture.");
    return 1;
  }
  FrameDriver driver(options);
  game->SetDriver(&driver);
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  float dt = 1.0f / 60.0f;
  for (int i = 0; (options.frames < 0 || i < options.frames) && !QuitSignal::Requested(); ++i) {
    if (!game->Step(dt)) break;
    // The game asks for a frame rate; a faster display (or no vsync) waits out
    // the rest of the frame rather than running ahead.
    const int target = scene.time.targetFrameRate;
    if (target > 0)
      std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / target));
    const Clock::time_point now = Clock::now();
    dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameTime);
    last = now;
  }
  const bool dumped = DumpUi(scene, options);
  scene.Quit();
  // A recorded session comes with its summary, to compare with its playback.
  if (!options.recordInput.empty()) std::printf("%s\n", summary.Build().dump().c_str());
  return dumped ? 0 : 1;
}

// Offscreen at a fixed frame time, so a screenshot is the same on every machine.
int RunScreenshot(Scene& scene, const Options& options, const RunSummary& summary) {
  std::unique_ptr<WindowedGame> game =
      WindowedGame::Open(scene, {"Quobble", options.width, options.height, true, false});
  if (!game) return 1;
  FrameDriver driver(options);
  game->SetDriver(&driver);
  const int frames = options.frames < 0 ? kDefaultScreenshotFrames : std::max(1, options.frames);
  bool drawn = false, written = false;
  // The last frame goes from the framebuffer to the file a strip of rows at a
  // time: a copy of the whole picture would be the run's largest allocation.
  const WindowedGame::FrameHook writePicture = [&](GlRenderer& renderer) {
    drawn = true;
    const PngFile::RowReader rows = [&renderer](int first, int count, Rgba8* pixels) {
      renderer.ReadRows(first, count, pixels);
    };
    written =
        PngFile::Write(renderer.FrameWidth(), renderer.FrameHeight(), rows, options.screenshot);
  };
  for (int i = 0; i < frames && !QuitSignal::Requested(); ++i)
    if (!game->Step(kHeadlessFrameTime, i + 1 == frames ? writePicture : WindowedGame::FrameHook()))
      break;
  const bool dumped = DumpUi(scene, options);
  scene.Quit();
  std::printf("%s\n", summary.Build().dump().c_str());
  if (!drawn) Log::Error("No picture to write to " + options.screenshot);
  return written && dumped ? 0 : 1;
}

std::filesystem::path ContentFolder(const Options& options, const char* executablePath) {
  return options.contentDir.empty() ? Resources::DefaultContentFolder(executablePath)
                                    : std::filesystem::path(options.contentDir);
}

// Headless runs render to the WAV file of --audio-out, or to nothing; a window
// plays on the default device (none found: silence, with a warning); a
// screenshot is silent (the options refuse --audio-out without --headless).
// False if the WAV file cannot be written.
bool ChooseAudioOutput(Scene& scene, const Options& options) {
  if (options.headless) {
    if (options.audioOut.empty()) return true;
    if (scene.audio.SetOutput(std::make_unique<WavAudioOutput>(options.audioOut))) return true;
    Log::Error("cannot write the audio file " + options.audioOut);
    return false;
  }
  if (options.screenshot.empty()) scene.audio.SetOutput(std::make_unique<SdlAudioOutput>());
  return true;
}

}  // namespace

void PrepareScene(Scene& scene, const Options& options, const char* executablePath,
                  RunSummary& summary) {
  if (!options.dataDir.empty()) scene.files.SetDataFolder(options.dataDir);
  scene.resources.SetFolder(ContentFolder(options, executablePath));
  BuildGameScene(scene, options, summary);
}

int RunGame(const Options& options, const char* executablePath) {
  if (options.textReport) return RunTextReport(options, executablePath, std::cout);
  if (options.patternReport)
    return RunPatternReport(Resources(ContentFolder(options, executablePath)), std::cout);
#ifdef __EMSCRIPTEN__
  // A page has no blocking loop: the browser's animation frames drive the game.
  if (!options.headless && options.screenshot.empty()) {
    RunInBrowser(options, executablePath);
    return 0;
  }
#endif
  QuitSignal::Install();
  Scene scene;
  RunSummary summary;
  // The fonts come from the content folder in every mode, so headless runs
  // measure texts exactly as the window draws them.
  scene.resources.SetFolder(ContentFolder(options, executablePath));
  FontLibrary fonts(scene.resources);
  TextLayout textLayout(fonts);
  scene.textLayout = &textLayout;
  if (!ChooseAudioOutput(scene, options)) return 1;
  PrepareScene(scene, options, executablePath, summary);
  if (!CheckEssentialContent(scene)) return 1;
  if (options.animReport) return RunAnimReport(scene, std::cout);
  if (options.headless) return RunHeadless(scene, options, summary);
  if (!options.screenshot.empty()) return RunScreenshot(scene, options, summary);
  return RunWindowed(scene, options, summary);
}

}  // namespace quobble
