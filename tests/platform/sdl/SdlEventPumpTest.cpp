// The SDL input backend fed with synthetic events in an offscreen window.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlWindow.h"

namespace quobble {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 200;

class SdlEventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = SdlWindow::Open({"input test", kWidth, kHeight, true, false});
    ASSERT_NE(window, nullptr);
    // Opening a window can queue events of its own. They are dropped so that the first Poll sees
    // only what the test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // The helpers only queue a copy of the event in SDL's queue; the input changes when the pump is
  // polled. Events pushed before one Poll are therefore handled together, in the order they were
  // pushed.
  void Key(SDL_Keycode code, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.windowID = window->Id();
    SDL_PushEvent(&e);
  }
  void Mouse(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = window->Id();
    SDL_PushEvent(&e);
  }
  // SDL gives finger positions as fractions of the window from its top left, unlike the mouse's
  // whole pixels.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  void Window(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(what);
    e.window.windowID = window->Id();
    SDL_PushEvent(&e);
  }

  std::unique_ptr<SdlWindow> window;
  // The same pump and input serve every Poll of a test, so keys and pointers stay held from one
  // Poll to the next.
  SdlEventPump pump;
  Input input;
};

TEST_F(SdlEventPumpTest, KeysAreHeldFromDownToUp) {
  Key(SDLK_LEFT, true);
  Key(SDLK_d, true);
  pump.Poll(input, *window);
  EXPECT_TRUE(input.KeyHeld(Key::Left));
  EXPECT_TRUE(input.KeyHeld(Key::D));
  EXPECT_FALSE(input.KeyHeld(Key::Right));
  Key(SDLK_LEFT, false);
  pump.Poll(input, *window);
  EXPECT_FALSE(input.KeyHeld(Key::Left));
  EXPECT_TRUE(input.KeyHeld(Key::D)) << "still held: no up event yet";
}

TEST_F(SdlEventPumpTest, AltEnterTogglesFullscreenWithoutPressingEnter) {
  Key(SDLK_RETURN, true, KMOD_LALT);
  pump.Poll(input, *window);
  EXPECT_FALSE(input.KeyHeld(Key::Enter));
  // The same key without Alt, and with no key up in between, must count as Enter. The modifier
  // alone makes the difference.
  Key(SDLK_RETURN, true);
  pump.Poll(input, *window);
  EXPECT_TRUE(input.KeyHeld(Key::Enter));
}

TEST_F(SdlEventPumpTest, PointersAreInPixelsFromTheBottomLeft) {
  Mouse(true, 40, 150);
  Finger(SDL_FINGERDOWN, 7, 0.75f, 0.25f);
  pump.Poll(input, *window);
  ASSERT_EQ(input.Pointers().size(), 2u);
  // SDL's y runs down from the top, so the mouse's 150 becomes 200 - 150 = 50. The finger's
  // fractions become 0.75 * 400 = 300 and (1 - 0.25) * 200 = 150.
  EXPECT_EQ(input.Pointers()[0].position, (Vec2{40.0f, 50.0f}));
  EXPECT_EQ(input.Pointers()[1].position, (Vec2{300.0f, 150.0f}));
  EXPECT_EQ(window->Measure(), Screen::Whole(kWidth, kHeight));  // a desktop window: all safe
  Mouse(false, 40, 150);
  Finger(SDL_FINGERUP, 7, 0.75f, 0.25f);
  pump.Poll(input, *window);
  EXPECT_TRUE(input.Pointers().empty());
}

TEST_F(SdlEventPumpTest, WindowEventsAreReportedAndLosingFocusReleasesEverything) {
  Key(SDLK_RIGHT, true);
  Mouse(true, 10, 10);
  // No key or button up event follows, so the focus loss itself has to release both. It is queued
  // after the presses, in the same Poll.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  const WindowEvents lost = pump.Poll(input, *window);
  EXPECT_TRUE(lost.focusLost);
  EXPECT_FALSE(input.KeyHeld(Key::Right));
  EXPECT_TRUE(input.Pointers().empty());
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Window(SDL_WINDOWEVENT_CLOSE);
  // Two window events in a single Poll must both be reported; the later one doesn't replace the
  // earlier.
  const WindowEvents back = pump.Poll(input, *window);
  EXPECT_TRUE(back.focusGained);
  EXPECT_TRUE(back.quit);
}

}  // namespace
}  // namespace quobble
