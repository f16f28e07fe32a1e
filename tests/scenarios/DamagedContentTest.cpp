// The real game on a copy of its content with damaged files added, and a
// damaged save: every damaged file is named in the log, and the game plays on.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "persistence/PlayerSave.h"
#include "platform/Files.h"
#include "platform/render/ArtBaker.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

class DamagedContentTest : public GameFixture {
 protected:
  void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    damaged.push_back(path.filename().string());
  }
  std::vector<std::string> damaged;  // file names the log must name
};

std::string Pattern(const std::string& name, const std::string& firstFloor,
                    const std::string& extra = "", int columns = 4) {
  std::string floor = firstFloor, ceiling = "3";
  for (int i = 1; i < columns; ++i) {
    floor += ",0";
    ceiling += ",3";
  }
  return R"({"name": ")" + name + R"(", "floor": [)" + floor + R"(], "ceiling": [)" + ceiling +
         "]" + extra + "}";
}

TEST_F(DamagedContentTest, EveryDamagedFileIsNamedAndTheGamePlaysOn) {
  contentDir = dataDir / "content";
  fs::create_directories(contentDir);
  fs::copy(Resources().Folder(), contentDir, fs::copy_options::recursive);
  const fs::path patterns = contentDir / "Templates" / "Patterns";
  const fs::path sprites = contentDir / "Art" / "Sprites";
  Write(patterns / "BlockPattern_Damaged_Thin.json",
        Pattern("BlockPattern_Damaged_Thin",
                R"({"outline": [[-0.5, 0], [0.5, 0], [0.5, -0.001], [-0.5, -0.001]]})"));
  Write(patterns / "BlockPattern_Damaged_Repeated.json",
        Pattern("BlockPattern_Damaged_Repeated",
                R"({"outline": [[-0.5, 0], [0.5, 0], [0.5, 0], [0.5, -6], [-0.5, -6]]})"));
  Write(patterns / "BlockPattern_Damaged_Slope.json",
        Pattern("BlockPattern_Damaged_Slope", "[0, 1e9]"));
  Write(patterns / "BlockPattern_Damaged_Float.json",
        Pattern("BlockPattern_Damaged_Float", "3.5e39"));
  Write(patterns / "BlockPattern_Damaged_Deep.json",
        Pattern("BlockPattern_Damaged_Deep", "0",
                ", \"anchors\": " + std::string(100000, '[') + std::string(100000, ']')));
  Write(patterns / "BlockPattern_Damaged_Long.json",
        Pattern("BlockPattern_Damaged_Long", "0", "", 30000));
  Write(
      sprites / "damaged_coordinate.json",
      R"({"size": [8, 8], "shapes": [{"fill": "#ffffff", "polygon": [[1e39, 1], [2, 2], [3, 1]]}]})");
  Write(sprites / "damaged_rect.json",
        R"({"size": [8, 8], "shapes": [{"fill": "#ffffff", "rect": [0, 0, 3.4e38, 1]}]})");
  Write(
      sprites / "damaged_type.json",
      R"({"size": [8, 8], "shapes": [{"fill": "#ffffff", "opacity": "0.5", "circle": [4, 4, 2]}]})");
  Write(sprites / "damaged_size.json", R"({"size": [100000, 100000], "shapes": []})");
  Write(sprites / "damaged_deep.json", R"({"size": [8, 8], "shapes": )" + std::string(100000, '[') +
                                           std::string(100000, ']') + "}");
  Write(contentDir / "Textdata" / "text_German.json",
        std::string(R"({"tapToStart": "LOS"})") + '\0' + "junk");
  Write(dataDir / "save.json", std::string(R"({"runs": 3})") + '\0' + "junk");
  options.autoplay = true;
  options.language = "German";
  Build();
  Frames(60 * 60 * 3);
  const auto s = summary.Build();
  // A headless game bakes no pictures: bake them as a window would.
  const ArtSet art = ArtBaker::Bake(scene->resources);
  EXPECT_NE(art.atlas.Find("runner"), nullptr);
  EXPECT_EQ(art.atlas.Find("damaged_coordinate"), nullptr);
  for (const std::string& file : damaged) EXPECT_TRUE(log.Contains(file)) << file;
  EXPECT_TRUE(log.Contains("repeated outline points dropped"));
  EXPECT_GE(s["runs_started"].get<int>(), 1) << "the bot plays";
  EXPECT_GE(s["avoids"].get<int>(), 1);
  EXPECT_EQ(Director().currentPlayerSave.runs, s["runs_started"].get<int>())
      << "the damaged save was set aside and a fresh record began";
}

// The shipped file with `from` replaced by `to` (once).
std::string Changed(const fs::path& file, const std::string& from, const std::string& to) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A music score of two million bars, a slam of 2,000 layers and a skeleton
// with a bone scaled to nothing: the music and the slam are left out, the
// placeholder stands in for the runner, each named in one Warning or Error,
// and the game plays on with every other sound.
TEST_F(DamagedContentTest, DamagedSoundAndSkeletonFilesAreNamedAndTheGamePlaysOn) {
  contentDir = dataDir / "content";
  fs::create_directories(contentDir);
  fs::copy(Resources().Folder(), contentDir, fs::copy_options::recursive);
  const fs::path audio = contentDir / "Audio";
  std::string bars = "\"kick*999\"";
  for (int i = 1; i < 1000; ++i) bars += ", \"kick*999\"";
  Write(audio / "music_loop.json",
        Changed(audio / "music_loop.json", R"("bars": ["kick*3")", "\"bars\": [" + bars));
  std::string layer = R"({"wave": "noise", "freq": 100, "length": 0.3}, )";
  std::string layers;
  for (int i = 0; i < 2000; ++i) layers += layer;
  Write(audio / "sound_effects.json",
        Changed(audio / "sound_effects.json", R"("slam": {"layers": [)",
                R"("slam": {"layers": [)" + layers));
  const fs::path skeleton = contentDir / "Skeletons" / "runner.json";
  Write(skeleton, Changed(skeleton, R"("name": "hip")", R"("name": "hip", "scaleX": 0)"));
  audioOut = dataDir / "run.wav";
  options.autoplay = true;
  Build();
  Frames(60 * 30);
  const auto s = summary.Build();
  for (const std::string& file : damaged) EXPECT_TRUE(log.Contains(file)) << file;
  EXPECT_TRUE(log.Contains("music_loop.json is skipped: a track lasts more than 1024 bars"));
  EXPECT_TRUE(log.Contains("sound_effects.json: slam: more than 64 layers"));
  EXPECT_TRUE(log.Contains("runner.json is malformed: bone \"hip\": \"scaleX\" is 0"));
  EXPECT_EQ(scene->audio.FindSound("music_loop"), nullptr);
  EXPECT_EQ(scene->audio.FindSound("slam"), nullptr);
  EXPECT_NE(scene->audio.FindSound("tremble"), nullptr);
  EXPECT_NE(scene->audio.FindSound("button"), nullptr);
  EXPECT_GE(s["runs_started"].get<int>(), 1) << "the bot plays";
}

// A save with fields of the wrong type keeps the rest: the game starts with
// the runs and medals it had, each refused field is named, and the file as
// it was lies beside the save.
TEST_F(DamagedContentTest, ASaveFieldOfTheWrongTypeStartsFreshAndTheRestIsKept) {
  const std::string text = R"({"coins":"12","selectedTrail":null,"muteSound":0,"runs":5,)"
                           R"("stat_coin_total":70,"playedTutorial":true})";
  fs::create_directories(dataDir);
  std::ofstream(dataDir / "save.json") << text;
  Build();
  Frames(2);
  const PlayerSave& record = Director().currentPlayerSave;
  EXPECT_EQ(record.runs, 5);
  EXPECT_EQ(record.stat_coin_total, 70);
  EXPECT_TRUE(record.playedTutorial);
  EXPECT_EQ(record.coins, 0);
  for (const char* key : {"\"coins\"", "\"selectedTrail\"", "\"muteSound\""})
    EXPECT_TRUE(log.Contains(key)) << key;
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(dataDir))
    kept = kept || (entry.path().filename().string().rfind("save.json.corrupt-", 0) == 0 &&
                    Files::Read(entry.path()) == text);
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace quobble
