// The windowed frame loop, offscreen, driven by synthetic window events.

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/WindowedGame.h"
#include "platform/Camera.h"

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

}  // namespace
}  // namespace quobble
