// Whole runs of the game through RunGame, as the executable makes them: what
// they write must be written completely, or the run fails.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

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

// A headless dump lays the last frames out as a window would: the powerup's
// texts, placed by the last layout, stand clear of the start prompt as drawn.
TEST_F(GameRunnerTest, AHeadlessUiDumpShowsTheMenuAsAWindowLaysItOut) {
  fs::create_directories(options.dataDir);
  std::ofstream(fs::path(options.dataDir) / "save.json")
      << R"({"playedTutorial":true,"rolledPowerup":true,"runs":12})";
  options.frames = 420;
  options.seed = 3;
  options.width = 2400;
  options.height = 1080;
  options.dumpUi = (folder / "ui.json").string();
  ASSERT_EQ(RunGame(options, "quobble"), 0);
  const nlohmann::json dump = nlohmann::json::parse(std::ifstream(options.dumpUi));
  std::vector<std::vector<float>> prompt, powerup;
  for (const auto& e : dump["elements"]) {
    const std::string path = e["path"].get<std::string>();
    if (path.find("StartGameText") != std::string::npos)
      prompt.push_back(e["text_rect"].get<std::vector<float>>());
    if (path.find("/PowerupName") != std::string::npos ||
        path.find("/PowerupDesc") != std::string::npos)
      powerup.push_back(e["text_rect"].get<std::vector<float>>());
  }
  ASSERT_EQ(prompt.size(), 1u);
  ASSERT_EQ(powerup.size(), 2u) << "a rolled powerup's name and description";
  const auto& p = prompt.front();
  for (const auto& r : powerup)
    EXPECT_TRUE(r[0] >= p[0] + p[2] || r[0] + r[2] <= p[0] || r[1] >= p[1] + p[3] ||
                r[1] + r[3] <= p[1])
        << "a powerup text crosses the start prompt";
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
