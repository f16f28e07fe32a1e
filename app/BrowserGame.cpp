#include "app/BrowserGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ContentCheck.h"
#include "app/FrameDriver.h"
#include "app/GameClock.h"
#include "app/GameRunner.h"
#include "app/Options.h"
#include "app/RunSummary.h"
#include "app/WindowedGame.h"
#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/sdl/SdlAudioOutput.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UIDump.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebHapticsOutput.h"
#include "platform/web/WebStorage.h"
#include "runner/RunnerPhysicsLogic.h"
#include "ui/Menu_RecordTransferLogic.h"
#include "ui/UITurnScreenLogic.h"

namespace quobble {

// Everything the frame loop uses. It lives on the heap for the page's whole
// life: the browser's frame loop never returns to the stack that made it.
struct BrowserGame {
  explicit BrowserGame(const Options& o) : options(o), driver(o) {}

  Options options;
  std::string executablePath;
  Scene scene;
  RunSummary summary;
  FrameDriver driver;
  // The fonts of the content folder and the layout the scene measures and
  // draws its texts with, as in every other mode.
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<TextLayout> textLayout;
  std::unique_ptr<WindowedGame> game;
  double lastFrame = 0.0;    // ms since the page loaded
  double workMs = 0.0;       // mean time of one frame's update, render and GUI, ms
  std::string status;        // the last status handed to the page
  std::string laidOut;       // the last text layout handed to the page
  std::string recording;     // the last input recording handed to the page
  std::string exported;      // the record's text last handed to the page
  std::string imported;      // the bytes of a file to import, written by the page
  std::string importAnswer;  // the last import's answer to the page
  bool captureNext = false;  // the page asked for the next frame's picture
  Image capture;             // the last picture asked for, rows from the top
  int startStep = 0;         // the next step of the start (StartSteps), one an animation frame
  bool firstFrameShown = false;
  double deferredLongestMs = 0.0;  // the longest frame's share of deferred work, ms
};

namespace {

constexpr double kMaxFrameTime = 0.1;    // s: a longer stall (a hidden tab) counts as this much
constexpr double kWorkSmoothing = 0.05;  // weight of the newest frame in the mean work time
// The page's main thread feeds the audio between animation frames: a block
// must outlast a slow frame. 1024 frames at 48 kHz are 21 ms.
constexpr int kAudioBlock = 1024;

// The page hears of each step of the start as it ends: its name and the
// share of the start done by then (0..1), for the loading bar.
void ReportStep(const char* name, double done) {
  EM_ASM(
      {
        if (Module.quobbleProgress) Module.quobbleProgress(UTF8ToString($0), $1);
      },
      name, done);
}

// Deferred start-up work runs this long in each frame after the first, ms:
// a 60 Hz frame leaves the game about 16 ms, and its own work takes a few.
constexpr double kDeferredBudget = 4.0;

void PlayFrame(BrowserGame* browser) {
  const double now = emscripten_get_now();
  // The first frame plays one game frame, as a desktop window's does: the
  // time the page took to show it is the start's, not the game's to catch up.
  const double dt = browser->firstFrameShown
                        ? std::min((now - browser->lastFrame) / 1000.0, kMaxFrameTime)
                        : double(GameClock::kGameFrame);
  browser->lastFrame = now;
  const bool capturing = browser->captureNext;
  browser->captureNext = false;
  browser->game->Step(float(dt), capturing ? &browser->capture : nullptr);
  const double work = emscripten_get_now() - now;
  browser->workMs += (work - browser->workMs) * kWorkSmoothing;
  if (browser->firstFrameShown && browser->scene.deferred.Pending() > 0) {
    const double start = emscripten_get_now();
    browser->scene.deferred.Run(kDeferredBudget);
    browser->deferredLongestMs = std::max(browser->deferredLongestMs, emscripten_get_now() - start);
  }
  browser->firstFrameShown = true;
}

bool StartFonts(BrowserGame* browser);
bool StartScene(BrowserGame* browser);
bool StartArt(BrowserGame* browser);

// The start, a step an animation frame so that the page draws its loading
// bar between them: each a name for the page, its share of the start's time
// (measured at 4x slowdown, so that the bar moves evenly) and the step.
struct StartStep {
  const char* name;
  double share;
  bool (*run)(BrowserGame*);
};
constexpr StartStep kStartSteps[] = {
    {"fonts", 0.1, StartFonts},
    {"scene", 0.5, StartScene},
    {"art", 0.4, StartArt},
};
constexpr int kStartStepCount = int(sizeof kStartSteps / sizeof kStartSteps[0]);

void Frame(void* arg) {
  auto* browser = static_cast<BrowserGame*>(arg);
  if (browser->startStep < kStartStepCount) {
    const StartStep& step = kStartSteps[browser->startStep++];
    if (!step.run(browser)) {
      emscripten_cancel_main_loop();
      return;
    }
    double done = 0.0;
    for (int i = 0; i < browser->startStep; ++i) done += kStartSteps[i].share;
    ReportStep(step.name, done);
    return;
  }
  PlayFrame(browser);
}

// The window's first size: the canvas as the page lays it out, CSS pixels.
WindowSettings CanvasWindow() {
  double width = 0.0;
  double height = 0.0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  WindowSettings settings;
  settings.width = std::max(1, int(width));
  settings.height = std::max(1, int(height));
  // The browser paces frames by its animation frame.
  settings.vsync = false;
  return settings;
}

nlohmann::ordered_json HeldHalves(const Input& input, const Screen& screen) {
  bool left = false;
  bool right = false;
  for (const Pointer& p : input.Pointers()) {
    const bool onLeft = p.position.x < float(screen.width) * 0.5f;
    left = left || onLeft;
    right = right || !onLeft;
  }
  return {{"left", left}, {"right", right}, {"pointers", input.Pointers().size()}};
}

bool StartFonts(BrowserGame* browser) {
  browser->scene.resources.SetFolder(browser->options.contentDir);
  browser->fonts = std::make_unique<FontLibrary>(browser->scene.resources);
  browser->textLayout = std::make_unique<TextLayout>(*browser->fonts);
  browser->scene.textLayout = browser->textLayout.get();
  browser->scene.audio.SetOutput(
      std::make_unique<WebAudioOutput>(std::make_unique<SdlAudioOutput>(kAudioBlock)));
  return true;
}

// The whole scene, with the work the menu's first frame does not need held
// back for the frames after it.
bool StartScene(BrowserGame* browser) {
  browser->scene.deferred.HoldBack();
  PrepareScene(browser->scene, browser->options, browser->executablePath.c_str(), browser->summary);
  // The fonts the menu's texts do not draw with are read between the frames
  // after the first, so that a change of language seldom waits for one.
  browser->fonts->LoadLater(browser->scene.deferred);
  // A page on a touch screen asks to turn the phone, not to widen the window.
  if (UITurnScreenLogic* turn = UITurnScreenLogic::Instance())
    turn->touchDevice = EM_ASM_INT({ return navigator.maxTouchPoints > 0 ? 1 : 0; }) != 0;
  if (CheckEssentialContent(browser->scene)) return true;
  EM_ASM({
    if (Module.quobbleFailed) Module.quobbleFailed("the game's content is incomplete");
  });
  return false;
}

// The settings panel's record transfer: its buttons call the page, which
// downloads the record (quobble_export_record) or lets the player pick a
// file and hands its bytes to quobble_import_record.
void OfferRecordTransfer() {
  Menu_RecordTransferLogic* transfer = Menu_RecordTransferLogic::Instance();
  if (!transfer) return;
  transfer->Offer(
      [] {
        EM_ASM({
          if (Module.quobbleExportRecord) Module.quobbleExportRecord();
        });
      },
      [] {
        EM_ASM({
          if (Module.quobbleImportRecord) Module.quobbleImportRecord();
        });
      });
}

// The window, the baked art (from the page's storage after the first start)
// and the renderer; then the page connects to the game.
bool StartArt(BrowserGame* browser) {
  browser->game = WindowedGame::Open(browser->scene, CanvasWindow());
  if (!browser->game) {
    Log::Error("The page has no WebGL 2 context; the game cannot start");
    EM_ASM({
      if (Module.quobbleFailed) Module.quobbleFailed("no WebGL 2 context");
    });
    return false;
  }
  browser->game->SetDriver(&browser->driver);
  browser->scene.haptics.SetOutput(std::make_unique<WebHapticsOutput>());
  OfferRecordTransfer();
  // Every page session is recorded from its first frame, so a fault seen in
  // it can be handed on as an input script (window.quobble.recording).
  browser->driver.StartRecording(browser->scene);
  browser->lastFrame = emscripten_get_now();
  EM_ASM(
      {
        if (Module.quobbleStarted) Module.quobbleStarted($0);
      },
      browser);
  return true;
}

}  // namespace

void RunInBrowser(const Options& given, const char* executablePath) {
  Options options = given;
  if (options.dataDir.empty()) options.dataDir = WebStorage::kDataFolder;
  if (options.contentDir.empty()) options.contentDir = "/content";
  auto* browser = new BrowserGame(options);
  browser->executablePath = executablePath ? executablePath : "";
  emscripten_set_main_loop_arg(Frame, browser, 0, 1);
}

}  // namespace quobble

// The page's calls, with the game it was handed by Module.quobbleStarted.
extern "C" {

EMSCRIPTEN_KEEPALIVE void quobble_page_visible(quobble::BrowserGame* browser, int visible) {
  browser->game->SetHidden(visible == 0);
}

EMSCRIPTEN_KEEPALIVE void quobble_set_safe_area(quobble::BrowserGame* browser, float left,
                                                float top, float right, float bottom) {
  browser->game->SetSafeAreaInsets(left, top, right, bottom);
}

// The next frame's picture is kept for quobble_capture.
EMSCRIPTEN_KEEPALIVE void quobble_request_capture(quobble::BrowserGame* browser) {
  browser->captureNext = true;
}

// The kept picture as RGBA bytes, rows from the top, `width` × `height` of
// the status's "capture"; null before the first capture.
EMSCRIPTEN_KEEPALIVE const void* quobble_capture(quobble::BrowserGame* browser) {
  return browser->capture.Empty() ? nullptr : browser->capture.Pixels().data();
}

EMSCRIPTEN_KEEPALIVE const char* quobble_status(quobble::BrowserGame* browser) {
  using namespace quobble;
  nlohmann::ordered_json status = browser->summary.Build();
  const GameManager* director = GameManager::Instance();
  const RunnerPhysicsLogic* runner = director ? director->MainRunnerPhysicsLogic() : nullptr;
  status["runner_velocity"] = runner ? runner->CurrentVelocity() : 0.0f;
  // The run under way's distance so far and the last finished run's, m.
  status["run_distance"] = director ? director->CurRunDist() : 0.0f;
  status["last_run_distance"] = director ? director->lastRunDist : 0.0f;
  const Screen& screen = browser->scene.screen;
  status["held"] = HeldHalves(browser->scene.input, screen);
  status["screen"] = {screen.width, screen.height};
  status["safe_area"] = {screen.safeArea.x, screen.safeArea.y, screen.safeArea.width,
                         screen.safeArea.height};
  status["frame_work_ms"] = browser->workMs;
  status["medals"] = director ? director->currentPlayerSave.coins : 0;
  // The start-up work left for after the first frame: pieces still to run,
  // and the longest any frame spent on it.
  status["deferred_pending"] = browser->scene.deferred.Pending();
  status["deferred_longest_ms"] = browser->deferredLongestMs;
  // The page's audio: "none" when the game plays silent, else the context's
  // state ("suspended" until the first touch, "running" once it plays).
  status["audio"] = browser->scene.audio.Audible()
                        ? WebAudioOutput::StateName(WebAudioOutput::ContextState())
                        : "none";
  status["capture"] = {browser->capture.Width(), browser->capture.Height()};
  // Every visible UI element with its rectangle in screen pixels, origin top left.
  status["ui"] = UIDump::Build(browser->scene, UIScreen::From(screen));
  browser->status = status.dump();
  return browser->status.c_str();
}

// The input recording: started again from the next frame, or ended and
// handed over (its script text; empty when none was under way).
EMSCRIPTEN_KEEPALIVE void quobble_record_start(quobble::BrowserGame* browser) {
  browser->driver.StartRecording(browser->scene);
}

EMSCRIPTEN_KEEPALIVE const char* quobble_record_stop(quobble::BrowserGame* browser) {
  browser->recording = browser->driver.StopRecording();
  return browser->recording.c_str();
}

// The record as the text of its file (what save.json holds), for the page's export.
EMSCRIPTEN_KEEPALIVE const char* quobble_export_record(quobble::BrowserGame* browser) {
  using namespace quobble;
  const GameManager* director = GameManager::Instance();
  browser->exported = director ? SaveLoad::Serialize(director->currentPlayerSave) : "";
  return browser->exported.c_str();
}

// The most bytes an imported file may have (the save file's cap): the page
// hands over one more of a larger file, so that it is refused as too large.
EMSCRIPTEN_KEEPALIVE int quobble_import_limit() { return int(quobble::SaveLoad::kMaxFileBytes); }

// Room for the `size` bytes of a file to import, which the page writes there.
EMSCRIPTEN_KEEPALIVE char* quobble_import_buffer(quobble::BrowserGame* browser, int size) {
  browser->imported.assign(std::size_t(std::max(0, size)), '\0');
  return browser->imported.data();
}

// Reads the bytes in the import buffer as the record (GameManager::ImportRecord).
// A refused file changes nothing: the panel says so and the log says why.
// Answers JSON: {"ok": true|false, "error": why it was refused}.
EMSCRIPTEN_KEEPALIVE const char* quobble_import_record(quobble::BrowserGame* browser) {
  using namespace quobble;
  std::string error = "the game is not running";
  GameManager* director = GameManager::Instance();
  const bool ok = director && director->ImportRecord(browser->imported, error);
  std::string().swap(browser->imported);
  if (!ok) {
    Log::Warning("The imported file was refused (" + error + "); the record stays as it was");
    if (Menu_RecordTransferLogic* transfer = Menu_RecordTransferLogic::Instance())
      transfer->ShowRefusal();
  }
  browser->importAnswer = nlohmann::json{{"ok", ok}, {"error", ok ? "" : error}}.dump();
  return browser->importAnswer.c_str();
}

// For the browser test: `text` in the default font, 32 px, in a box
// maxWidth pixels wide (0: one line a paragraph), as JSON: "lines", each the
// characters (code point indices) of its glyphs from left to right, and
// "missing", the characters no font has.
EMSCRIPTEN_KEEPALIVE const char* quobble_layout_text(quobble::BrowserGame* browser,
                                                     const char* text, const char* language,
                                                     float maxWidth) {
  using namespace quobble;
  TextStyle style;
  style.maxWidth = maxWidth;
  style.alignment = TextAlignment::Left;
  style.language = language;
  const LaidOutText out = browser->textLayout->Layout(text, style);
  nlohmann::json lines = nlohmann::json::array();
  for (const LaidOutLine& line : out.lines) {
    nlohmann::json characters = nlohmann::json::array();
    for (std::size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i)
      characters.push_back(out.glyphs[i].character);
    lines.push_back(characters);
  }
  browser->laidOut = nlohmann::json{{"lines", lines}, {"missing", out.missingGlyphs}}.dump();
  return browser->laidOut.c_str();
}

}  // extern "C"
