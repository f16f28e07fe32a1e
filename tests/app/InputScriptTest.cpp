// Timed input from a script: its lines, what it skips, and where the pointers land.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/InputRecorder.h"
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

TEST(InputScript, ControllerWheelAndWindowEventsActForTheirFramesAndEndStopsThePlayback) {
  InputScript script = InputScript::Parse(
      "0 down 0 609 562.5\n0 pad left down\n0 trigger right 0.75\n1 move 0 1827 562.5\n"
      "1 wheel -2\n2 pause\n2 resume\n2 size 640 360\n3 move 0 0 0\n4 end\n"
      "5 trigger left 1.5\n5 size 0 10\n",  // out of range: skipped
      "pad.txt");
  EXPECT_EQ(script.Events().size(), 10u);
  Input input;
  const Screen screen = Screen::Whole(1280, 720);
  script.Apply(0, screen, input);
  EXPECT_TRUE(input.padLeft);
  EXPECT_FLOAT_EQ(input.rightTrigger, 0.75f);
  EXPECT_TRUE(script.WindowEvents().empty());
  script.Apply(1, screen, input);
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_NEAR(input.Pointers()[0].position.x, 960.0f, 1e-3f) << "the held pointer moved";
  EXPECT_NEAR(input.Pointers()[0].position.y, 360.0f, 1e-3f);
  EXPECT_FLOAT_EQ(input.wheel, -2.0f);
  script.Apply(2, screen, input);
  EXPECT_FLOAT_EQ(input.wheel, 0.0f) << "the wheel turns for one frame";
  ASSERT_EQ(script.WindowEvents().size(), 3u);
  EXPECT_EQ(script.WindowEvents()[0].kind, InputScript::Kind::Pause);
  EXPECT_EQ(script.WindowEvents()[1].kind, InputScript::Kind::Resume);
  EXPECT_EQ(script.WindowEvents()[2].width, 640);
  script.Apply(3, Screen::Whole(640, 360), input);
  EXPECT_EQ(input.Pointers()[0].position, (Vec2{0.0f, 360.0f}));
  EXPECT_FALSE(script.Ended());
  script.Apply(4, screen, input);
  EXPECT_TRUE(script.Ended());
}

// The recorder writes what it sees as a script that gives the game the same
// input, frame for frame: every kind of input, a screen that changes size, and
// fingers that come and go.
TEST(InputScript, ARecordingPlaysBackAsTheSameInputEveryFrame) {
  std::vector<std::pair<Input, Screen>> frames;
  Screen screen = Screen::Whole(1280, 720);
  for (int f = 0; f < 40; ++f) {
    Input in;
    if (f >= 3 && f < 20) in.SetKey(Key::Right, true);
    if (f >= 10 && f < 12) in.SetKey(Key::Escape, true);
    std::vector<Pointer> down;
    if (f >= 5 && f < 30) down.push_back({0, {100.0f + float(f) * 7.3f, 50.5f}, true});
    if (f >= 8 && f < 15) down.push_back({1, {1200.0f, 700.0f}, true});
    in.SetPointers(down);
    in.padRight = f >= 12 && f < 14;
    in.leftTrigger = f >= 16 ? 0.25f + float(f % 3) * 0.1f : 0.0f;
    in.wheel = f == 18 ? 3.0f : 0.0f;
    if (f == 25) screen = Screen::Whole(1024, 768);
    frames.push_back({in, screen});
  }
  std::unique_ptr<InputRecorder> recorder =
      InputRecorder::Open("", "# test", Screen::Whole(1280, 720));
  ASSERT_NE(recorder, nullptr);
  for (std::size_t f = 0; f < frames.size(); ++f)
    recorder->Record(int(f), frames[f].first, frames[f].second);
  recorder->End(int(frames.size()));

  LogCapture log;
  InputScript script = InputScript::Parse(recorder->Text(), "recording");
  EXPECT_EQ(log.CountOf(LogType::Warning), 0u) << recorder->Text();
  Input played;
  Screen playedScreen = Screen::Whole(1280, 720);
  for (std::size_t f = 0; f < frames.size(); ++f) {
    script.Apply(int(f), playedScreen, played);
    for (const InputScript::WindowEvent& e : script.WindowEvents())
      if (e.kind == InputScript::Kind::Size) playedScreen = Screen::Whole(e.width, e.height);
    const Input& want = frames[f].first;
    SCOPED_TRACE("frame " + std::to_string(f));
    EXPECT_EQ(playedScreen, frames[f].second);
    for (Key k : {Key::Right, Key::Escape, Key::Left})
      EXPECT_EQ(played.KeyHeld(k), want.KeyHeld(k));
    ASSERT_EQ(played.Pointers().size(), want.Pointers().size());
    for (std::size_t i = 0; i < want.Pointers().size(); ++i) {
      EXPECT_EQ(played.Pointers()[i].id, want.Pointers()[i].id);
      EXPECT_NEAR(played.Pointers()[i].position.x, want.Pointers()[i].position.x, 1e-3f);
      EXPECT_NEAR(played.Pointers()[i].position.y, want.Pointers()[i].position.y, 1e-3f);
    }
    EXPECT_EQ(played.padRight, want.padRight);
    EXPECT_FLOAT_EQ(played.leftTrigger, want.leftTrigger);
    EXPECT_FLOAT_EQ(played.wheel, want.wheel);
  }
  EXPECT_FALSE(script.Ended());
  script.Apply(int(frames.size()), playedScreen, played);
  EXPECT_TRUE(script.Ended());
}

// A recording to a full disk says so once and the game plays on.
TEST(InputScript, ARecordingThatCannotBeWrittenSaysSoOnce) {
  LogCapture log;
  std::unique_ptr<InputRecorder> recorder =
      InputRecorder::Open("/dev/full", "# full", Screen::Whole(64, 64));
  ASSERT_NE(recorder, nullptr);
  Input input;
  for (int f = 0; f < 10; ++f) {
    input.SetKey(Key::Right, f % 2 == 0);
    recorder->Record(f, input, Screen::Whole(64, 64));
  }
  recorder->End(10);
  EXPECT_EQ(log.CountOf(LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("/dev/full could not be written completely"));
}

}  // namespace
}  // namespace quobble
