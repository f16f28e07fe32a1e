// The windowed frame loop, offscreen, driven by synthetic window events.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/GameRunner.h"
#include "app/Options.h"
#include "app/WindowedGame.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

struct PauseCounter : Component {
  int paused = 0;
  int resumed = 0;
  int frames = 0;
  void OnPause() override { ++paused; }
  void OnResume() override { ++resumed; }
  void Update() override { ++frames; }
};

void PushWindowEvent(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = Uint8(what);
  SDL_PushEvent(&e);
}

TEST(WindowedGameTest, FocusPausesCloseEndsAndTheCameraFollowsTheWindow) {
  Scene scene;
  Camera* camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
  PauseCounter* counter = scene.CreateObject("Counter").AddComponent<PauseCounter>();
  std::unique_ptr<WindowedGame> game =
      WindowedGame::Open(scene, {"loop test", 320, 200, true, false});
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(scene.screen, Screen::Whole(320, 200));
  EXPECT_FLOAT_EQ(camera->Aspect(), 1.6f);

  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(game->Step(1.0f / 60.0f));
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(game->Step(1.0f / 60.0f));
  EXPECT_EQ(counter->paused, 1) << "paused once, however often the focus is lost";
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(game->Step(1.0f / 60.0f));
  EXPECT_EQ(counter->resumed, 1);
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(game->Step(1.0f / 60.0f));
  EXPECT_EQ(counter->frames, 2) << "no scene frame while the window was away";
}

TEST(WindowedGameTest, EveryDisplayRateGivesTheGameFramesOfASixtiethOfASecond) {
  struct FrameTimes : Component {
    std::vector<float> seen;  // s, the scaled frame time of each game frame
    void Update() override { seen.push_back(GetTime().deltaTime); }
  };
  for (int rate : {30, 60, 120, 144}) {
    Scene scene;
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    FrameTimes* times = scene.CreateObject("Times").AddComponent<FrameTimes>();
    std::unique_ptr<WindowedGame> game =
        WindowedGame::Open(scene, {"rate test", 64, 36, true, false});
    ASSERT_NE(game, nullptr);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < rate; ++i) game->Step(1.0f / float(rate));  // one second
    EXPECT_EQ(times->seen.size(), 60u) << rate << " Hz";
    for (float dt : times->seen) EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f) << rate << " Hz";
  }
}

TEST(WindowedGameTest, WithoutADisplayTheWindowedGameSaysSoAndExitsWithOne) {
  // SDL's offscreen driver is what it falls back to when it finds no display.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  Options options;
  options.frames = 30;  // bounds the run of a game that would go on invisibly
  const std::filesystem::path folder = FreshTestFolder("no-display");
  options.dataDir = folder.string();
  LogCapture log;
  EXPECT_EQ(RunGame(options, "quobble"), 1);
  EXPECT_TRUE(log.Contains("No display was found"));
  EXPECT_TRUE(log.Contains("--headless"));
  EXPECT_TRUE(log.Contains("--screenshot"));
  std::filesystem::remove_all(folder);
}

// A picture that cannot be written completely (a full disk takes no byte) is
// an error, and the run ends with exit status 1.
TEST(WindowedGameTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  Options options;
  options.screenshot = "/dev/full";
  options.frames = 2;
  options.width = 320;
  options.height = 180;
  const std::filesystem::path folder = FreshTestFolder("screenshot-full");
  options.dataDir = folder.string();
  LogCapture log;
  EXPECT_EQ(RunGame(options, "quobble"), 1);
  EXPECT_TRUE(log.Contains("Could not write /dev/full"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quobble
