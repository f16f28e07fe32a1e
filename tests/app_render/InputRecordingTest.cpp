// A windowed session, offscreen, played by synthetic window events (taps,
// holds, keys, the window losing and regaining the focus), recorded with
// --record-input and played back headless: the same summary and the same
// record, since the game's fixed frames leave its input as all that varies.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/FrameDriver.h"
#include "app/GameRunner.h"
#include "app/Options.h"
#include "app/RunSummary.h"
#include "app/WindowedGame.h"
#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kGameFrames = 2 * 60 * 60;  // two minutes

void Push(SDL_Event e) { SDL_PushEvent(&e); }

void Mouse(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  Push(e);
}

void MouseTo(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  Push(e);
}

void Key(SDL_Keycode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  Push(e);
}

void Focus(bool gained) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = Uint8(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
  Push(e);
}

// The player's hands at display frame `f`: taps that start runs and resume
// them, holds of both keys and of the screen's halves (a finger sliding
// across), the pause key, and the window going away once.
void Play(int f) {
  const int t = f % 1500;  // the pattern repeats every 1,500 display frames
  if (t == 100) Mouse(true, kWidth / 2, kHeight / 2);  // a tap on no button: a run starts
  if (t == 106) Mouse(false, kWidth / 2, kHeight / 2);
  if (t == 300) Key(SDLK_RIGHT, true);
  if (t == 520) Key(SDLK_RIGHT, false);
  if (t == 600) Key(SDLK_a, true);
  if (t == 690) Key(SDLK_a, false);
  if (t == 800) Mouse(true, kWidth * 3 / 4, kHeight / 2);  // hold the right half...
  if (t > 800 && t < 900) MouseTo(kWidth * 3 / 4 - (t - 800) * 3, kHeight / 2);  // ...slide left
  if (t == 900) Mouse(false, kWidth / 4, kHeight / 2);
  if (t == 1000) Key(SDLK_ESCAPE, true);  // pause the run
  if (t == 1004) Key(SDLK_ESCAPE, false);
  if (t == 1100) Mouse(true, kWidth / 2, kHeight / 3);  // tap anywhere to resume
  if (t == 1105) Mouse(false, kWidth / 2, kHeight / 3);
  if (f == 1250) Focus(false);  // the window goes away for a while
  if (f == 1400) Focus(true);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Session {
  Scene scene;
  RunSummary summary;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<TextLayout> layout;

  explicit Session(const Options& options) {
    scene.resources.SetFolder(Resources::DefaultContentFolder("quobble"));
    fonts = std::make_unique<FontLibrary>(scene.resources);
    layout = std::make_unique<TextLayout>(*fonts);
    scene.textLayout = layout.get();
    PrepareScene(scene, options, "quobble", summary);
  }
};

TEST(InputRecordingTest, ARecordedWindowedSessionPlaysBackHeadlessAsTheSameGame) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  Log::SetEcho(false);
  const std::filesystem::path root = FreshTestFolder("recording");
  const std::filesystem::path played = root / "played", replayed = root / "replayed";
  const std::filesystem::path recording = root / "input.txt";
  Options options;
  options.seed = 7;
  options.width = kWidth;
  options.height = kHeight;
  options.dataDir = played.string();
  {  // A returning player's record, the same at the start of both sessions.
    Session first(options);
    for (int i = 0; i < 5; ++i) first.scene.Frame(1.0f / 60.0f);
    GameManager::Instance()->currentPlayerSave.playedTutorial = true;
    first.scene.Quit();
  }
  std::filesystem::copy(played, replayed, std::filesystem::copy_options::recursive);

  std::string playedSummary;
  {
    options.recordInput = recording.string();
    Session session(options);
    std::unique_ptr<WindowedGame> game =
        WindowedGame::Open(session.scene, {"recording", kWidth, kHeight, true, false});
    ASSERT_NE(game, nullptr);
    FrameDriver driver(options);
    game->SetDriver(&driver);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Display frames of uneven length: some run no game frame, some two.
    const float rates[] = {1.0f / 60.0f, 1.0f / 144.0f, 1.0f / 30.0f, 1.0f / 75.0f};
    for (int f = 0; session.scene.time.frameCount < kGameFrames; ++f) {
      Play(f);
      ASSERT_TRUE(game->Step(rates[f % 4]));
    }
    session.scene.Quit();
    playedSummary = session.summary.Build().dump();
  }
  const std::string script = ReadFile(recording);
  EXPECT_NE(script.find(" pause\n"), std::string::npos);
  EXPECT_NE(script.find(" move 0 "), std::string::npos);
  EXPECT_NE(script.find(" key down escape\n"), std::string::npos);
  EXPECT_NE(script.find(" end\n"), std::string::npos);

  Options replay = options;
  replay.headless = true;
  replay.recordInput.clear();
  replay.inputScript = recording.string();
  replay.dataDir = replayed.string();
  replay.frames = kGameFrames * 2;  // the script's end stops the playback first
  Session session(replay);
  FrameDriver driver(replay);
  for (int i = 0; i < replay.frames; ++i) {
    driver.BeforeFrame(session.scene);
    if (driver.Ended()) break;
    session.scene.Frame(1.0f / 60.0f);
  }
  session.scene.Quit();
  const nlohmann::json summary = nlohmann::json::parse(playedSummary);
  // The session did what a player does: a run with crushes and close calls.
  EXPECT_GE(summary["runs_started"].get<int>(), 1) << playedSummary;
  EXPECT_GE(summary["deaths"].get<int>(), 1) << playedSummary;
  EXPECT_GE(summary["close_calls"].get<int>(), 1) << playedSummary;
  EXPECT_EQ(session.summary.Build().dump(), playedSummary);
  EXPECT_EQ(ReadFile(replayed / "save.json"), ReadFile(played / "save.json"));
  Log::SetEcho(true);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace quobble
