#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "terrain/PatternFolderReader.h"
#include "terrain/PatternLoader.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGood =
    R"({"name": "BlockPattern_Good", "rating": "Hard", "customPattern": true,
  "floor": [0, [0, 0.5], {"outline": [[-0.5, 0.5], [0.5, 0.5], [0.5, -5], [-0.5, -5]]}],
  "ceiling": [3, 2.25, 2.0],
  "triggers": [{"kind": "SmashTrigger", "position": [1, 1.5], "settings": {"landmark": true}},
               {"kind": "TutorialTrigger", "position": [2, 1.5], "settings": {"buttonType": "decelerate"}}],
  "anchors": {"sign": [1, 5]}})";

TEST(PatternLoader, ReadsCompactRowsOutlinesTriggersAndAnchors) {
  std::string error;
  const auto p = PatternLoader::Parse(kGood, "good.json", error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->rating, VisualDifficulty::Hard);
  EXPECT_TRUE(p->customPattern);
  ASSERT_EQ(p->Width(), 3);
  EXPECT_EQ(p->floor[1][1], (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(p->floor[1][2], (Vec2{0.5f, -6.0f}));  // body reaches 6 below the lower end
  EXPECT_EQ(p->ceiling[0][2], (Vec2{0.5f, 9.0f}));
  EXPECT_EQ(p->KillColumns(), 2);  // clearances 3, 2.0, 1.5
  EXPECT_FLOAT_EQ(p->Difficulty(), 3.0f);
  ASSERT_EQ(p->triggers.size(), 2u);
  EXPECT_TRUE(p->triggers[0].landmark);
  EXPECT_EQ(p->triggers[1].buttonType, 1);
  ASSERT_NE(p->FindAnchor("sign"), nullptr);
}

TEST(PatternLoader, MalformedFilesAreSkippedWithOneWarningEachAndTheRestLoads) {
  const fs::path root = FreshTestFolder("patterns");
  fs::create_directories(root / PatternLoader::kFolder);
  const std::pair<const char*, const char*> files[] = {
      {"a_good.json", kGood},
      {"b_badjson.json", "{\"name\": "},
      {"c_norow.json", R"({"name": "P_c", "floor": [0, 0]})"},
      {"d_lengths.json", R"({"name": "P_d", "floor": [0, 0], "ceiling": [3]})"},
      {"e_outline.json",
       R"({"name": "P_e", "floor": [{"outline": [[0, 0], [1, 0]]}], "ceiling": [3]})"},
      {"f_trigger.json",
       R"({"name": "P_f", "floor": [0], "ceiling": [3], "triggers": [{"kind": "Nope", "position": [0, 0]}]})"},
      {"g_duplicate.json", kGood},
  };
  for (auto [name, text] : files) std::ofstream(root / PatternLoader::kFolder / name) << text;
  LogCapture log;
  const std::vector<PatternData> library = PatternLoader::LoadFolder(Resources(root));
  ASSERT_EQ(library.size(), 1u);
  EXPECT_EQ(library[0].name, "BlockPattern_Good");
  EXPECT_EQ(log.CountOf(LogType::Warning), 6u);
  const char* expected[] = {
      "b_badjson.json skipped: it is not valid JSON",
      "c_norow.json skipped: missing row \"ceiling\"",
      "d_lengths.json skipped: rows of different lengths",
      "e_outline.json skipped: floor column 0 outline has fewer than 3 distinct points",
      "f_trigger.json skipped: unknown trigger kind Nope",
      "g_duplicate.json skipped: duplicate name BlockPattern_Good"};
  for (const char* fragment : expected) EXPECT_TRUE(log.Contains(fragment)) << fragment;
  fs::remove_all(root);
}

// The start reads the files named after a few patterns first and the rest
// later: the library is the one read in name order, each file read once (one
// warning for a bad one), and a name claimed by an earlier file as well
// stays with the earlier file.
TEST(PatternFolderReader, FilesReadOutOfOrderGiveTheLibraryOfTheFolder) {
  const fs::path root = FreshTestFolder("patterns");
  fs::create_directories(root / PatternLoader::kFolder);
  const auto pattern = [](const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "floor": [0, 0], "ceiling": [3, 3]})";
  };
  const std::pair<const char*, std::string> files[] = {
      {"P_a.json", pattern("P_a")}, {"P_b.json", pattern("P_d")}, {"P_c.json", "{"},
      {"P_d.json", pattern("P_d")}, {"P_e.json", pattern("P_e")},
  };
  for (const auto& [name, text] : files)
    std::ofstream(root / PatternLoader::kFolder / name) << text;
  const Resources resources(root);
  const auto describe = [](const std::vector<PatternData>& library) {
    std::string names;
    for (const PatternData& p : library) names += p.name + " from " + p.file + "; ";
    return names;
  };
  LogCapture log;
  const std::string expected = describe(PatternLoader::LoadFolder(resources));
  EXPECT_EQ(log.CountOf(LogType::Warning), 2u);

  log.Clear();
  PatternFolderReader reader(resources);
  const PatternData* e = reader.ReadNamed("P_e");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->name, "P_e");
  EXPECT_NE(reader.ReadNamed("P_d"), nullptr) << "its own file holds it";
  EXPECT_EQ(reader.ReadNamed("P_c"), nullptr) << "it does not parse";
  EXPECT_EQ(reader.ReadNamed("P_x"), nullptr) << "no such file";
  EXPECT_EQ(reader.Unread(), 2u);
  EXPECT_EQ(reader.PatternsRead(), 2u);
  while (reader.ReadNext()) {
  }
  EXPECT_EQ(describe(reader.TakeLibrary()), expected);
  EXPECT_EQ(expected,
            "P_a from Templates/Patterns/P_a.json; P_d from Templates/Patterns/P_b.json; "
            "P_e from Templates/Patterns/P_e.json; ");
  EXPECT_EQ(log.CountOf(LogType::Warning), 2u);
  EXPECT_TRUE(log.Contains("P_c.json skipped: it is not valid JSON"));
  EXPECT_TRUE(log.Contains("P_d.json skipped: duplicate name P_d"));
  fs::remove_all(root);
}

// A pattern of `columns` flat columns whose first floor column is `first`
// and that carries `extra` members.
std::string PatternWith(const std::string& first, const std::string& extra = "", int columns = 2) {
  std::string floor = first;
  std::string ceiling = "3";
  for (int i = 1; i < columns; ++i) {
    floor += ",0";
    ceiling += ",3";
  }
  return R"({"name": "BlockPattern_Damaged", "floor": [)" + floor + R"(], "ceiling": [)" + ceiling +
         "]" + extra + "}";
}

std::string Nested(const std::string& key, int depth) {
  return ", \"" + key + "\": " + std::string(std::size_t(depth), '[') +
         std::string(std::size_t(depth), ']');
}

// Damaged files that once aborted or hung the game: each is skipped with one
// Warning naming the file and the problem, and the library still loads.
TEST(PatternLoader, DamagedFilesAreSkippedWithAWarningNamingTheFile) {
  const std::vector<std::pair<std::string, std::string>> damage = {
      {PatternWith(R"({"outline": [[-0.5, 0], [0.5, 0], [0.5, -0.001], [-0.5, -0.001]]})"),
       "floor column 0 outline has neighbouring points closer than"},
      {PatternWith(R"({"outline": [[-0.5, 0], [0.5, 0], [0.5, -0.02], [-0.5, -0.02]]})"),
       "floor column 0 outline is too thin"},
      {PatternWith("[0, 1e9]"), "floor column 0 is 1000000000.0, outside"},
      {PatternWith("1e39"), "floor column 0 is 1e+39, outside"},
      {PatternWith(R"({"outline": [[-0.5, 0], [0.5, -6], [0.5, 0], [-0.5, -6]]})"),
       "outline crosses itself"},
      {PatternWith("0", Nested("anchors", 100000)), "nested deeper than"},
      {PatternWith("0", Nested("triggers", 100000)), "nested deeper than"},
      {PatternWith("0", Nested("sprites", 100000)), "nested deeper than"},
      {PatternWith("0", "", 30000), "floor has more than 1000 entries"},
      {PatternWith(
           "0", R"(, "triggers": [{"kind": "SmashTrigger", "position": [1, 1], "size": [0, 4]}])"),
       "trigger size is smaller than"},
      {PatternWith("0", R"(, "triggers": [{"kind": ["SmashTrigger"], "position": [1, 1]}])"),
       "trigger kind is not a text"},
      {PatternWith("0", R"(, "sprites": [{"sprite": "flag", "position": [1, 1e39]}])"),
       "sprite position is"},
      {PatternWith("0", ", \"pad\": \"" + std::string(PatternLoader::kMaxFileBytes, ' ') + "\""),
       "larger than"},
      {PatternWith("3"), "column 0: the ceiling is not above the floor (gap 0.0)"},
      {PatternWith("[0, 4]"), "column 0: the ceiling is not above the floor (gap -1.0)"},
      {PatternWith(R"({"outline": [[0.5, 3.5], [-0.5, 0], [-0.5, -6], [0.5, -6]]})"),
       "column 0: the ceiling is not above the floor (gap -0.5)"},
  };
  for (const auto& [text, problem] : damage) {
    const fs::path root = FreshTestFolder("damaged-patterns");
    fs::create_directories(root / PatternLoader::kFolder);
    std::ofstream(root / PatternLoader::kFolder / "a_good.json") << kGood;
    std::ofstream(root / PatternLoader::kFolder / "b_damaged.json") << text;
    LogCapture log;
    const std::vector<PatternData> library = PatternLoader::LoadFolder(Resources(root));
    ASSERT_EQ(library.size(), 1u) << problem;
    EXPECT_EQ(log.CountOf(LogType::Warning), 1u) << problem;
    EXPECT_TRUE(log.Contains("b_damaged.json skipped")) << problem;
    EXPECT_TRUE(log.Contains(problem)) << problem;
  }
}

TEST(PatternLoader, RepeatedOutlinePointsAreDroppedWithAWarning) {
  LogCapture log;
  std::string error;
  const auto p = PatternLoader::Parse(
      PatternWith(
          R"({"outline": [[-0.5, 0], [0.5, 0], [0.5, 0], [0.5, -6], [-0.5, -6], [-0.5, 0]]})"),
      "repeated.json", error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->floor[0],
            (std::vector<Vec2>{{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, -6.0f}, {-0.5f, -6.0f}}));
  EXPECT_EQ(log.CountOf(LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains("repeated.json: floor column 0: repeated outline points dropped"));
}

}  // namespace
}  // namespace quobble
