#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "analytics/AnalyticsSink_JsonLines.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class JsonLinesSinkTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = FreshTestFolder("jsonl"); }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(JsonLinesSinkTest, EachEventIsOneParsableLineWhateverItsTexts) {
  AnalyticsSink_JsonLines sink(folder / "analytics.jsonl");
  AnalyticsEvent hostile{"SkinUnlock", {}};
  const std::string name = "Cr\"own\",\n{\"evil\": 1}\\";
  hostile.Add("SkinName", name);
  hostile.Add("Run", 3);
  hostile.Add("RealTime", 1.5);
  hostile.Add("Flag", true);
  sink.Send(hostile);
  sink.Send(AnalyticsEvent{"Milestone", {}});

  const std::vector<std::string> lines = Lines(sink.Path());
  ASSERT_EQ(lines.size(), 2u);
  const nlohmann::json first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["event"], "SkinUnlock");
  EXPECT_EQ(first["params"]["SkinName"], name);
  EXPECT_EQ(first["params"]["Run"], 3);
  EXPECT_EQ(first["params"]["Flag"], true);
  EXPECT_EQ(first["params"].size(), 4u);
  EXPECT_EQ(lines[0].find("\"SkinName\""), lines[0].find("\"params\":{") + 10)
      << "parameters keep their order";
  EXPECT_EQ(nlohmann::json::parse(lines[1])["params"], nlohmann::json::object());
}

// A folder, a FIFO (which would block an ordinary open until a reader came)
// or a link (which would create or fill a file outside the data folder) in
// the file's place: the events are lost with one Warning, nothing else moves.
TEST_F(JsonLinesSinkTest, AFileThatCannotBeWrittenCostsTheEventsAndOneWarning) {
  const fs::path file = folder / "analytics.jsonl";
  const fs::path outside = folder / "outside.jsonl";
  const struct {
    const char* kind;
    std::function<void()> make;
  } cases[] = {
      {"folder", [&] { fs::create_directories(file); }},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"dangling link", [&] { fs::create_symlink(outside, file); }},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    AnalyticsSink_JsonLines sink(file);
    LogCapture log;
    sink.Send(AnalyticsEvent{"Milestone", {}});
    sink.Send(AnalyticsEvent{"Milestone", {}});
    EXPECT_EQ(log.CountOf(LogType::Warning), 1u) << c.kind;
    EXPECT_FALSE(fs::exists(outside)) << c.kind;
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file))) << c.kind;
  }
}

TEST_F(JsonLinesSinkTest, AnEventAfterATornLineStartsALineOfItsOwn) {
  fs::create_directories(folder);
  std::ofstream(folder / "analytics.jsonl") << R"({"event":"RunStart"})"
                                            << "\n"
                                            << R"({"event":"Mile)";  // the disk filled up
  AnalyticsSink_JsonLines sink(folder / "analytics.jsonl");
  sink.Send(AnalyticsEvent{"Milestone", {}});
  const std::vector<std::string> lines = Lines(sink.Path());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], R"({"event":"Mile)");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "Milestone");
}

}  // namespace
}  // namespace quobble
