// Whole runs of the game through RunGame, as the executable makes them: what
// they write must be written completely, or the run fails.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/GameRunner.h"
#include "app/Options.h"
#include "platform/Log.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

class GameRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FreshTestFolder("game-runner");
    options.headless = true;
    options.frames = 30;
    options.dataDir = (folder / "data").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
  Options options;
  LogCapture log;
};

TEST_F(GameRunnerTest, AWavThatCannotBeWrittenCompletelyFailsTheRun) {
  options.audioOut = "/dev/full";  // opens, and takes no byte
  EXPECT_EQ(RunGame(options, "quobble"), 1);
  EXPECT_TRUE(log.Contains("The audio file /dev/full could not be written completely"));
  options.audioOut = (folder / "run.wav").string();
  EXPECT_EQ(RunGame(options, "quobble"), 0);
  EXPECT_GE(fs::file_size(options.audioOut), 44u + 29u * 800u * 4u) << "30 frames of sound";
}

TEST_F(GameRunnerTest, AUiDumpThatCannotBeWrittenFailsTheRun) {
  fs::create_directories(folder);
  std::ofstream(folder / "plain") << "a file where a folder should be";
  options.dumpUi = (folder / "plain" / "ui.json").string();
  EXPECT_EQ(RunGame(options, "quobble"), 1);
  EXPECT_TRUE(log.Contains("The UI dump " + options.dumpUi + " cannot be written"));
}

// An environment variable set for one test, and put back as it was.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* variable, const char* value) : name(variable) {
    if (const char* old = std::getenv(variable)) before = old;
    if (value)
      ::setenv(variable, value, 1);
    else
      ::unsetenv(variable);
  }
  ~ScopedEnvironment() {
    if (before)
      ::setenv(name, before->c_str(), 1);
    else
      ::unsetenv(name);
  }

 private:
  const char* name;
  std::optional<std::string> before;
};

// A device locale the game has no language for reads as English, quietly.
TEST_F(GameRunnerTest, AnUnknownDeviceLanguageIsEnglishWithoutAWarning) {
  const ScopedEnvironment language("LANGUAGE", nullptr), all("LC_ALL", nullptr),
      messages("LC_MESSAGES", nullptr), lang("LANG", "xx_YY.garbage");
  options.frames = 2;
  EXPECT_EQ(RunGame(options, "quobble"), 0);
  EXPECT_FALSE(log.Contains("text_Unknown"));
  EXPECT_TRUE(log.Contains("Loaded the texts of Textdata/text_English.json"));
  for (const LogCapture::Entry& e : log.Entries())
    EXPECT_TRUE(e.type == LogType::Log || e.message.find("anguage") == std::string::npos)
        << e.message;
}

}  // namespace
}  // namespace quobble
