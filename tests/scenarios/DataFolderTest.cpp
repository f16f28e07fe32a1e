// The real game over a data folder that a clumsy modder or an attacker has
// filled with FIFOs, links and torn files: no open blocks (an alarm ends a
// run that hangs), nothing outside the folder is created or written, and the
// record and the events still land in the folder.

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "persistence/ComfortSettings.h"
#include "persistence/SaveLoad.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kHangSeconds = 120;  // a run this long is blocked, not slow

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class DataFolderTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    outside = dataDir.string() + "-outside";
    fs::remove_all(outside);
    fs::create_directories(dataDir);
    fs::create_directories(outside);
    std::ofstream(outside / "victim.json") << "theirs";
    ::alarm(kHangSeconds);
  }
  void TearDown() override {
    ::alarm(0);
    GameFixture::TearDown();
    fs::remove_all(outside);
  }

  fs::path Data(const char* name) const { return dataDir / name; }

  // A run with events, then quitting (which saves the record).
  void PlayAndQuit() {
    Build();
    ASSERT_TRUE(StartRunInGame());
    Frames(60);
    scene->Quit();
  }

  void ExpectTheRecordSavedInTheFolder() {
    const fs::path save = Data(SaveLoad::kFileName);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save)));
    EXPECT_TRUE(SaveLoad(save).Load()) << "a whole record";
    EXPECT_FALSE(fs::exists(fs::symlink_status(Data("save.json.tmp"))));
    EXPECT_EQ(Files::Read(outside / "victim.json"), "theirs");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
  }

  fs::path outside;
};

TEST_F(DataFolderTest, FifosInThePlacesOfTheFilesNeverBlock) {
  ASSERT_EQ(::mkfifo(Data(AnalyticsManager::kLogFile).c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(Data("save.json.tmp").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(Data(ComfortSettings::kFileName).c_str(), 0644), 0);
  PlayAndQuit();
  ExpectTheRecordSavedInTheFolder();
  EXPECT_TRUE(log.Contains("analytics.jsonl: it is not a regular file"));
  EXPECT_TRUE(log.Contains("settings.json is unreadable (it is not a regular file)"));
}

TEST_F(DataFolderTest, LinksOutOfTheFolderAreNeverWrittenThrough) {
  fs::create_symlink(outside / "victim.json", Data("save.json.tmp"));
  fs::create_symlink(outside / "created.jsonl", Data(AnalyticsManager::kLogFile));
  PlayAndQuit();
  ExpectTheRecordSavedInTheFolder();
  EXPECT_FALSE(fs::exists(outside / "created.jsonl"));
  EXPECT_TRUE(log.Contains("analytics.jsonl: it is a symbolic link"));
}

TEST_F(DataFolderTest, AStaleFolderAndATornLineAreReplacedAndEnded) {
  fs::create_directories(Data("save.json.tmp") / "inner");
  const std::string torn = R"({"event":"RunSta)";  // the disk filled up mid-line
  std::ofstream(Data(AnalyticsManager::kLogFile)) << torn;
  PlayAndQuit();
  ExpectTheRecordSavedInTheFolder();
  const std::vector<std::string> lines = Lines(Data(AnalyticsManager::kLogFile));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], torn);
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_TRUE(nlohmann::json::accept(lines[i])) << lines[i];
}

}  // namespace
}  // namespace quobble
