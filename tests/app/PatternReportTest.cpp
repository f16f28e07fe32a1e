#include <gtest/gtest.h>

#include <sstream>

#include "app/PatternReport.h"
#include "platform/Resources.h"

namespace quobble {
namespace {

// Every pattern line has five fields and an optional "custom"; the histogram
// counts exactly the ordinary patterns.
TEST(PatternReport, OneLinePerPatternThenTheHistogram) {
  std::ostringstream out;
  EXPECT_EQ(RunPatternReport(Resources(), out), 0);
  std::istringstream lines(out.str());
  std::string line;
  int patterns = 0, ordinary = 0, histogramTotal = 0;
  bool inHistogram = false;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    if (line.rfind("histogram", 0) == 0) {
      inHistogram = true;
      continue;
    }
    if (inHistogram) {
      float difficulty = 0;
      int count = 0;
      fields >> difficulty >> count;
      histogramTotal += count;
      continue;
    }
    std::string name, rating, custom;
    float difficulty = -1;
    int kills = -1, width = -1;
    fields >> name >> difficulty >> kills >> width >> rating >> custom;
    EXPECT_TRUE(fields.eof() || custom.empty()) << line;
    EXPECT_TRUE(custom.empty() || custom == "custom") << line;
    EXPECT_GE(width, 1) << line;
    ++patterns;
    ordinary +=
        name.find("Special") == std::string::npos && name.find("Landmark") == std::string::npos;
  }
  EXPECT_GE(patterns, 88);
  EXPECT_EQ(histogramTotal, ordinary);
}

}  // namespace
}  // namespace quobble
