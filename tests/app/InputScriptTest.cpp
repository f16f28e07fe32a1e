// Timed input from a script: its lines, what it skips, and where the pointers land.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/InputScript.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tests/TestFolder.h"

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

// A binary file read as a script: a bounded number of Warnings, each naming
// its line and showing a short, printable excerpt of it, then one counting
// the rest.
TEST(InputScript, AnUnreadableScriptGivesFewShortPrintableWarnings) {
  std::string binary;
  for (int i = 0; i < 200000; ++i) binary += char((i * 7919) % 256);
  LogCapture log;
  const InputScript script = InputScript::Parse(binary, "noise.bin");
  EXPECT_TRUE(script.Events().empty());
  ASSERT_EQ(log.CountOf(LogType::Warning), std::size_t(InputScript::kMaxWarnings) + 1);
  for (const LogCapture::Entry& e : log.Entries()) {
    EXPECT_LT(e.message.size(), 4 * InputScript::kExcerptBytes + 80) << e.message;
    for (char c : e.message) ASSERT_TRUE(c >= 0x20 && c < 0x7f) << e.message;
  }
  EXPECT_TRUE(log.Contains("noise.bin:1: not an input event, skipped: \\x00"));
  EXPECT_TRUE(log.Contains("more lines that are not input events skipped"));
}

TEST(InputScript, AFileItRefusesIsNamedWithTheReason) {
  const std::filesystem::path folder = FreshTestFolder("input-script");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "huge.txt") << std::string(Files::kMaxReadBytes + 1, '#');
  LogCapture log;
  EXPECT_FALSE(InputScript::Load((folder / "huge.txt").string()));
  EXPECT_FALSE(InputScript::Load((folder / "missing.txt").string()));
  EXPECT_TRUE(log.Contains("huge.txt cannot be read: it is larger than 16 MiB"));
  EXPECT_TRUE(log.Contains("missing.txt cannot be read: it does not exist"));
  std::filesystem::remove_all(folder);
}

// Many pointers held at once, pressed and released in any order.
TEST(InputScript, ThousandsOfPointersAreHeldAndReleasedByTheirIds) {
  std::string text;
  constexpr int kPointers = 10000;
  for (int p = 1; p <= kPointers; ++p) text += "0 down " + std::to_string(p) + " 10 10\n";
  for (int p = 2; p <= kPointers; p += 2) text += "1 up " + std::to_string(p) + " 0 0\n";
  text += "2 down 1 100 100\n";  // pressed again: it moves, and goes last
  InputScript script = InputScript::Parse(text, "many");
  Input input;
  const Screen screen = Screen::Whole(2436, 1125);
  script.Apply(0, screen, input);
  EXPECT_EQ(input.Pointers().size(), std::size_t(kPointers));
  script.Apply(1, screen, input);
  ASSERT_EQ(input.Pointers().size(), std::size_t(kPointers / 2));
  EXPECT_EQ(input.Pointers()[1].id, 3);
  script.Apply(2, screen, input);
  ASSERT_EQ(input.Pointers().size(), std::size_t(kPointers / 2));
  EXPECT_EQ(input.Pointers().back().id, 1);
  EXPECT_EQ(input.Pointers().back().position, (Vec2{100.0f, 1025.0f}));
}

}  // namespace
}  // namespace quobble
