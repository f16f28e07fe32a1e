// Timed input from a script: its lines, what it skips, and where the pointers land.

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "platform/Log.h"

namespace quobble {
namespace {

TEST(InputScript, ReadsPointersAndKeysAndSkipsLinesItCannotRead) {
  LogCapture log;
  const InputScript script = InputScript::Parse(
      "# a comment\n"
      "\n"
      "10 down 1 1218 562.5\n"
      "5 key down space\n"
      "12 up 1 0 0\n"
      "7 key down jump\n"   // no such key
      "8 down -1 0 0\n"     // no such pointer
      "9 sideways 1 0 0\n"  // no such event
      "11 down 2 5\n",      // a coordinate short
      "moves.txt");
  ASSERT_EQ(script.Events().size(), 3u);
  EXPECT_EQ(script.Events()[0].frame, 5) << "events run in frame order";
  EXPECT_EQ(log.CountOf(LogType::Warning), 4u);
}

TEST(InputScript, PointersGoDownAtReferencePositionsStretchedOverTheScreenAndStayTillUp) {
  InputScript script = InputScript::Parse(
      "0 down 1 0 0\n1 down 2 2436 1125\n2 key down left\n3 up 1 0 0\n4 key up left\n", "s");
  Input input;
  const Screen screen = Screen::Whole(1280, 720);
  script.Apply(0, screen, input);
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_EQ(input.Pointers()[0].position, (Vec2{0.0f, 720.0f})) << "top left";
  script.Apply(1, screen, input);
  script.Apply(2, screen, input);
  ASSERT_EQ(input.Pointers().size(), 2u);
  EXPECT_EQ(input.Pointers()[1].position, (Vec2{1280.0f, 0.0f})) << "bottom right";
  EXPECT_TRUE(input.KeyHeld(Key::Left));
  script.Apply(3, screen, input);
  script.Apply(4, screen, input);
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_EQ(input.Pointers()[0].id, 2);
  EXPECT_FALSE(input.KeyHeld(Key::Left));
}

}  // namespace
}  // namespace quobble
