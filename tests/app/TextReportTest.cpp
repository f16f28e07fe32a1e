#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Options.h"
#include "app/TextReport.h"
#include "platform/Resources.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

// The shipped content with one language's menu prompt and next-skin badge far
// too long for their boxes and one character no shipped font has.
TEST(TextReport, ListsATextThatOverflowsItsBoxAndOneThatLacksAGlyph) {
  const fs::path folder = FreshTestFolder("text-report");
  fs::copy(Resources().Folder(), folder, fs::copy_options::recursive);
  std::ofstream(folder / "Textdata" / "text_German.json")
      << R"({"tapToStart": "TIPPEN SIE BITTE JETZT HIER AUF DEN BILDSCHIRM, UM ENDLICH ZU STARTEN",
             "startGameGo": "LOS \u2603",
             "skin_next": "DIE NÄCHSTE FIGUR, DIE DU FREISCHALTEN KANNST"})";
  Options options;
  options.contentDir = folder.string();
  options.dataDir = (folder / "data").string();
  std::ostringstream out;
  EXPECT_EQ(RunTextReport(options, "quobble", out), 1);
  const std::string report = out.str();
  EXPECT_NE(report.find("OVERFLOW German tapToStart"), std::string::npos) << report;
  EXPECT_NE(report.find("OVERFLOW German skin_next"), std::string::npos) << report;
  EXPECT_NE(report.find("MISSING  German startGameGo \"LOS \u2603\" 1"), std::string::npos)
      << report;
  EXPECT_EQ(report.find("OVERFLOW English"), std::string::npos) << report;
  EXPECT_EQ(report.find("NO BOX"), std::string::npos) << "every shown text is measured";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quobble
