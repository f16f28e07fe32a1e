#include <gtest/gtest.h>

#include "app/Options.h"

namespace quobble {
namespace {

TEST(Options, ParsesHeadlessRun) {
  const auto r =
      ParseOptions({"--headless", "--frames", "120", "--seed", "7", "--size", "640x360"});
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->frames, 120);
  EXPECT_EQ(r.options->seed, 7u);
  EXPECT_EQ(r.options->width, 640);
  EXPECT_EQ(r.options->height, 360);
}

TEST(Options, SoundAndComfortOptions) {
  const auto r = ParseOptions({"--headless", "--audio-out", "run.wav", "--reduced-motion"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->audioOut, "run.wav");
  EXPECT_TRUE(r.options->reducedMotion);
  EXPECT_NE(std::string(UsageText()).find("--audio-out"), std::string::npos);
  EXPECT_NE(std::string(UsageText()).find("--reduced-motion"), std::string::npos);
}

TEST(Options, RejectsMalformedArguments) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},         {"--frames"},
      {"--frames", "ten"}, {"--frames", "-3"},
      {"--seed", "1x"},    {"--size", "100"},
      {"--size", "0x0"},   {"--data-dir", ""},
      {"--dump-ui", ""},   {"--autoplay", "--input-script", "moves.txt"},
      {"--audio-out"},     {"--audio-out", ""},
  };
  for (const auto& args : bad) {
    const auto r = ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty());
  }
}

// Options that would be ignored together are refused with a message naming
// both (main exits with 2, as for any malformed argument).
TEST(Options, RefusesOptionsThatCannotWorkTogether) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--headless", "--screenshot", "f.png"}, "--headless and --screenshot cannot be combined"},
      {{"--screenshot", "f.png", "--text-report"},
       "--screenshot and --text-report cannot be combined"},
      {{"--pattern-report", "--anim-report"},
       "--pattern-report and --anim-report cannot be combined"},
      {{"--screenshot", "f.png", "--audio-out", "a.wav"}, "--audio-out works with --headless only"},
      {{"--audio-out", "a.wav"}, "--audio-out works with --headless only"},
      {{"--anim-report", "--dump-ui", "ui.json"}, "--dump-ui plays the game: a report does not"},
      {{"--text-report", "--autoplay"}, "--autoplay plays the game: a report does not"},
  };
  for (const auto& c : cases) {
    const auto r = ParseOptions(c.args);
    EXPECT_FALSE(r.options) << c.error;
    EXPECT_EQ(r.error, c.error);
  }
  EXPECT_TRUE(
      ParseOptions({"--screenshot", "f.png", "--dump-ui", "ui.json", "--autoplay"}).options);
}

TEST(Options, TheTestHooksAreOptionsAndListedInTheHelp) {
  const auto r = ParseOptions({"--dump-ui", "ui.json", "--input-script", "moves.txt"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->dumpUi, "ui.json");
  EXPECT_EQ(r.options->inputScript, "moves.txt");
  const std::string help = UsageText();
  EXPECT_NE(help.find("--dump-ui"), std::string::npos);
  EXPECT_NE(help.find("--input-script"), std::string::npos);
}

}  // namespace
}  // namespace quobble
