#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST_F(JsonLinesSinkTest, AFileThatCannotBeWrittenCostsTheEventAndAWarning) {
  fs::create_directories(folder / "analytics.jsonl");  // a folder where the file should be
  AnalyticsSink_JsonLines sink(folder / "analytics.jsonl");
  LogCapture log;
  sink.Send(AnalyticsEvent{"Milestone", {}});
  EXPECT_EQ(log.CountOf(LogType::Warning), 1u);
}

}  // namespace
}  // namespace quobble
