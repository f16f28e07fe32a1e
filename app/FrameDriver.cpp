#include "app/FrameDriver.h"

#include "core/GameManager.h"
#include "platform/Scene.h"

namespace quobble {

FrameDriver::FrameDriver(const Options& given) : options(given), startPending(given.start) {
  // The bot draws from its own generator, seeded apart from the game's.
  if (options.autoplay) bot.emplace(options.seed * 2654435761u + 1u);
  if (!options.inputScript.empty()) script = InputScript::Load(options.inputScript);
  if (!options.recordInput.empty())
    recorder = InputRecorder::Open(options.recordInput, ReplayHeader(options),
                                   Screen::Whole(options.width, options.height));
}

FrameDriver::~FrameDriver() {
  if (recorder) recorder->End(frame);
}

void FrameDriver::BeforeFrame(Scene& scene) {
  if (startPending) {
    GameManager* director = GameManager::Instance();
    if (director && director->MainRunner() && director->CurrentGameState() == GameState::InMenu) {
      director->StartGame();
      startPending = false;
    }
  }
  if (bot) bot->Drive(scene);
  if (script) {
    script->Apply(frame, scene.screen, scene.input);
    ApplyWindowEvents(scene);
  }
  if (recorder) recorder->Record(frame, scene.input, scene.screen);
  ++frame;
}

// A script's window events act on the scene as the window's own would. The
// size is taken only without a window: a window measures its own.
void FrameDriver::ApplyWindowEvents(Scene& scene) {
  for (const InputScript::WindowEvent& e : script->WindowEvents()) {
    switch (e.kind) {
      case InputScript::Kind::Pause:
        scene.Pause();
        WindowAway(true);
        break;
      case InputScript::Kind::Resume:
        scene.Resume();
        WindowAway(false);
        break;
      default:
        if (options.headless) scene.screen = Screen::Whole(e.width, e.height);
        break;
    }
  }
}

void FrameDriver::WindowAway(bool away) {
  if (recorder) recorder->WindowAway(frame, away);
}

void FrameDriver::StartRecording(const Scene& scene) {
  recorder = InputRecorder::Open("", ReplayHeader(options), scene.screen);
}

std::string FrameDriver::StopRecording() {
  if (!recorder) return {};
  recorder->End(frame);
  std::string text = recorder->Text();
  recorder.reset();
  return text;
}

std::string ReplayHeader(const Options& options) {
  std::string args = "--headless --seed " + std::to_string(options.seed) + " --size " +
                     std::to_string(options.width) + "x" + std::to_string(options.height);
  if (options.start) args += " --start";
  if (options.reducedMotion) args += " --reduced-motion";
  if (options.debug) args += " --debug";
  if (!options.language.empty()) args += " --language " + options.language;
  return "# Quobble input recording. Play it back from a copy of the record it began with:\n"
         "# quobble " +
         args + " --data-dir COPY --input-script THIS_FILE";
}

}  // namespace quobble
