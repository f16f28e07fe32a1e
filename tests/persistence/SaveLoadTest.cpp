#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "persistence/SaveLoad.h"
#include "platform/Log.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

class SaveLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FreshTestFolder("saveload");
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  SaveLoad Storage() const { return SaveLoad(folder / "save.json"); }
  void WriteFile(const std::string& text) const {
    ASSERT_TRUE(Files::WriteAtomic(folder / "save.json", text));
  }
  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().rfind("save.json.corrupt-", 0) == 0)
        found.push_back(entry.path());
    return found;
  }

  fs::path folder;
};

TEST_F(SaveLoadTest, FreshRecordFileByteForByte) {
  EXPECT_EQ(SaveLoad::Serialize(PlayerSave(1766400000.25)),
            R"({"muteSound":false,"playedTutorial":false,"rolledPowerup":false,)"
            R"("realTimeCreation":1766400000.25,"milestonePowerup":false,"milestoneSkin":false,)"
            R"("coins":0,"stat_coin_total":0,"stat_coin_most":0,"runs":0,"stat_dist_total":0,)"
            R"("stat_dist_totalIngame":0,"stat_dist_totalDrop":0,"stat_dist_totalClimbed":0,)"
            R"("stat_dist_farthest":0,"stat_time_total":0,"stat_time_longest":0,)"
            R"("stat_death_count":0,"stat_closecall_count":0,"stat_crushavoid_count":0,)"
            R"("selectedSkin":"Base","selectedTrail":"","unlockedSkinIDs":[],"deathList":[]})");
}

TEST_F(SaveLoadTest, RoundTripKeepsEveryValueExactly) {
  PlayerSave record(1766400000.123456789);
  record.muteSound = true;
  record.coins = std::numeric_limits<std::int32_t>::max();
  record.stat_coin_most = std::numeric_limits<std::int32_t>::min();
  record.stat_dist_total = 0.1f;
  record.stat_dist_totalIngame = 123456.789f;
  record.stat_time_longest = 1e-7f;
  record.stat_dist_farthest = 3.4e38f;
  record.selectedSkin = "Sk\"in\\ \xC3\xA9";
  record.selectedTrail = "";
  record.unlockedSkinIDs = {"Base", "Ninja"};
  record.deathList = {12.5f, 0.3f};
  ASSERT_TRUE(Storage().Save(record));
  const auto loaded = Storage().Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(SaveLoad::Serialize(*loaded), SaveLoad::Serialize(record));
  EXPECT_EQ(loaded->realTimeCreation, record.realTimeCreation);
  EXPECT_EQ(loaded->stat_dist_total, 0.1f);
  EXPECT_EQ(loaded->stat_dist_farthest, 3.4e38f);
  EXPECT_EQ(loaded->selectedSkin, record.selectedSkin);
  EXPECT_EQ(loaded->selectedTrail, "");
  EXPECT_EQ(loaded->unlockedSkinIDs, record.unlockedSkinIDs);
  EXPECT_EQ(loaded->deathList, record.deathList);
  EXPECT_FALSE(fs::exists(folder / "save.json.tmp"));
}

TEST_F(SaveLoadTest, NoFileNoRecord) { EXPECT_FALSE(Storage().Load()); }

TEST_F(SaveLoadTest, UnknownKeysIgnoredMissingKeysFreshOutOfRangeClamped) {
  WriteFile(R"({"runs":99999999999,"coins":-1e12,"stat_death_count":2.9,)"
            R"("stat_dist_total":1e300,"future":{"x":1},"playedTutorial":true})");
  const auto loaded = Storage().Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->runs, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(loaded->coins, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(loaded->stat_death_count, 2);
  EXPECT_EQ(loaded->stat_dist_total, std::numeric_limits<float>::max());
  EXPECT_TRUE(loaded->playedTutorial);
  EXPECT_EQ(loaded->selectedSkin, "Base");
  EXPECT_GT(loaded->realTimeCreation, 1.5e9);  // fresh: now
  EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(SaveLoadTest, UnusableFilesAreMovedAsideWithAWarning) {
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"truncated", R"({"muteSound":false,"coi)"},
      {"not JSON", "garbage"},
      {"empty", ""},
      {"not an object", "[1,2,3]"},
      {"wrong type", R"({"runs":"many"})"},
      {"wrong element type", R"({"deathList":[1,"x"]})"},
      {"null for a string", R"({"selectedSkin":null})"},
      {"junk after a NUL", std::string(R"({"runs":3})") + '\0' + "junk"},
      {"a second value", R"({"runs":3} {"runs":4})"},
      {"nested too deep", std::string(R"({"deathList":)") + std::string(100000, '[') + "]}"},
      {"too large", "{\"selectedSkin\":\"" + std::string(SaveLoad::kMaxFileBytes, 'x') + "\"}"},
  };
  for (const auto& [name, text] : bad) {
    for (const fs::path& p : CorruptCopies()) fs::remove(p);
    WriteFile(text);
    LogCapture log;
    EXPECT_FALSE(Storage().Load()) << name;
    const auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u) << name;
    EXPECT_EQ(Files::Read(copies[0]), text) << name;  // the player's file is kept whole
    EXPECT_FALSE(fs::exists(folder / "save.json")) << name;
    EXPECT_EQ(log.CountOf(LogType::Warning), 1u) << name;
    EXPECT_TRUE(log.Contains(copies[0].string())) << name;
  }
}

// A save that is not a regular file is never read (a FIFO would block, a
// link to a device would read without end, a link to a file outside the data
// folder would have the record written there) and is moved aside like any
// other unreadable save; a link's target is left alone.
TEST_F(SaveLoadTest, SpecialFilesAreNotReadAndAreMovedAside) {
  const fs::path save = folder / "save.json";
  const fs::path outside = folder.string() + "-outside.json";
  const struct {
    const char* name;
    std::function<void()> make;
    const char* reason;
  } specials[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); }, "not a regular file"},
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", save); }, "symbolic link"},
      {"link outside", [&] { fs::create_symlink(outside, save); }, "symbolic link"},
      {"folder", [&] { fs::create_directory(save); }, "not a regular file"},
  };
  ASSERT_TRUE(Files::WriteAtomic(outside, SaveLoad::Serialize(PlayerSave(0.0))));
  for (const auto& special : specials) {
    for (const fs::path& p : CorruptCopies()) fs::remove_all(p);
    special.make();
    LogCapture log;
    EXPECT_FALSE(Storage().Load()) << special.name;
    EXPECT_EQ(CorruptCopies().size(), 1u) << special.name;
    EXPECT_TRUE(log.Contains(special.reason)) << special.name;
  }
  EXPECT_EQ(Files::Read(outside), SaveLoad::Serialize(PlayerSave(0.0)));
  fs::remove(outside);
}

TEST_F(SaveLoadTest, SkinsOwnedTwiceAreOwnedOnce) {
  WriteFile(R"({"unlockedSkinIDs":["Ninja","Base","Ninja","Ninja","Base","Robot"]})");
  const auto loaded = Storage().Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->unlockedSkinIDs, (std::vector<std::string>{"Ninja", "Base", "Robot"}));
}

TEST_F(SaveLoadTest, ASaveKilledBeforeItsRenameLeavesThePreviousFileWhole) {
  PlayerSave before(0.0);
  before.coins = 10;
  ASSERT_TRUE(Storage().Save(before));
  PlayerSave after(0.0);
  after.coins = 20;
  // The first half of an atomic write, as far as a killed save gets.
  ASSERT_TRUE(
      Files::WriteTemporary(folder / "save.json", SaveLoad::Serialize(after).substr(0, 40)));
  const auto loaded = Storage().Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->coins, 10);
  ASSERT_TRUE(Storage().Save(after));
  EXPECT_EQ(Storage().Load()->coins, 20);
}

}  // namespace
}  // namespace quobble
