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
  // A fatal assertion returns only from this helper; the calling test goes on.
  void WriteFile(const std::string& text) const {
    ASSERT_TRUE(Files::WriteAtomic(folder / "save.json", text));
  }
  // Finds saves that were moved aside by the start of their name, as the rest of it varies. The
  // order is whatever the directory iteration gives.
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
  // Pins key order, number format and defaults, so a renamed or reordered key fails here.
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
  // The extremes of the integer range, then floats that are inexact, tiny or close to the largest
  // float; each must come back as the same value.
  record.coins = std::numeric_limits<std::int32_t>::max();
  record.stat_coin_most = std::numeric_limits<std::int32_t>::min();
  record.stat_dist_total = 0.1f;
  record.stat_dist_totalIngame = 123456.789f;
  record.stat_time_longest = 1e-7f;
  record.stat_dist_farthest = 3.4e38f;
  // A quote, a backslash and a two-byte UTF-8 character, which the writer must escape or pass
  // through unharmed.
  record.selectedSkin = "Sk\"in\\ \xC3\xA9";
  record.selectedTrail = "";
  record.unlockedSkinIDs = {"Base", "Ninja"};
  record.deathList = {12.5f, 0.3f};
  ASSERT_TRUE(Storage().Save(record));
  const auto loaded = Storage().Load();
  ASSERT_TRUE(loaded);
  // Comparing the serialized text also covers the fields that have no check of their own below.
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
  // 99999999999 and -1e12 do not fit 32 bits and end at the nearest limit, 2.9 is cut to 2, and
  // 1e300 becomes the largest float instead of infinity.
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
  // Clamped values and unknown keys do not make a file corrupt, so it stays in place.
  EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(SaveLoadTest, UnusableFilesAreMovedAsideWithAWarning) {
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"truncated", R"({"muteSound":false,"coi)"},
      {"not JSON", "garbage"},
      {"empty", ""},
      {"not an object", "[1,2,3]"},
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

// The record keeps what it can: a field of the wrong type (or a list with
// one element of the wrong type) starts fresh with a Warning naming it, the
// other fields are kept, the file stays for the next save to replace and the
// player's text is copied aside.
TEST_F(SaveLoadTest, AFieldOfTheWrongTypeStartsFreshAndTheOthersAreKept) {
  const struct {
    std::string text;
    std::vector<const char*> fresh;
  } cases[] = {
      {R"({"coins":"12","runs":5})", {"coins"}},
      {R"({"selectedTrail":null,"runs":5})", {"selectedTrail"}},
      {R"({"muteSound":0,"runs":5})", {"muteSound"}},
      {R"({"deathList":[1,"x"],"runs":5})", {"deathList"}},
      {R"({"unlockedSkinIDs":"Ninja","coins":true,"runs":5,"playedTutorial":"yes"})",
       {"playedTutorial", "coins", "unlockedSkinIDs"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    for (const fs::path& p : CorruptCopies()) fs::remove(p);
    WriteFile(c.text);
    LogCapture log;
    const auto loaded = Storage().Load();
    ASSERT_TRUE(loaded);
    PlayerSave expected(loaded->realTimeCreation);
    expected.runs = 5;
    EXPECT_EQ(SaveLoad::Serialize(*loaded), SaveLoad::Serialize(expected));
    EXPECT_EQ(Files::Read(folder / "save.json"), c.text);
    const auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Files::Read(copies[0]), c.text);
    ASSERT_EQ(log.CountOf(LogType::Warning), c.fresh.size());
    for (std::size_t i = 0; i < c.fresh.size(); ++i) {
      const std::string& message = log.Entries()[i].message;
      EXPECT_NE(message.find(std::string("\"") + c.fresh[i] + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(copies[0].string()), std::string::npos) << message;
    }
  }
}

// A record read near the size limit is written back within it: its numbers
// are written in a few characters however they were written in the file (a
// float's largest value as "3.4028235e38", not its 39 digits), so one run's
// record is read again at the next start.
TEST_F(SaveLoadTest, ARecordNearTheSizeLimitIsWrittenBackReadable) {
  std::string text =
      R"({"muteSound":false,"playedTutorial":true,"rolledPowerup":true,"realTimeCreation":1e300,)"
      R"("milestonePowerup":false,"milestoneSkin":false,"coins":120,"stat_coin_total":400,)"
      R"("stat_coin_most":30,"runs":5,"stat_dist_total":3e38,"stat_dist_totalIngame":3e38,)"
      R"("stat_dist_totalDrop":1e-40,"stat_dist_totalClimbed":1e-40,"stat_dist_farthest":3e38,)"
      R"("stat_time_total":3e38,"stat_time_longest":3e38,"stat_death_count":9,)"
      R"("stat_closecall_count":2,"stat_crushavoid_count":3,"selectedSkin":"Base",)"
      R"("selectedTrail":"","deathList":[)";
  for (int i = 0; i < 19; ++i) text += "3e38,";
  text += R"(3e38],"unlockedSkinIDs":[)";
  const std::string end = R"("Base"]})";
  constexpr std::size_t kSize = 1048376;  // bytes, 200 short of the limit
  for (int i = 0; text.size() + 20 + end.size() < kSize; ++i)
    text += "\"Skin" + std::to_string(i) + "\",";
  text += "\"" + std::string(kSize - text.size() - end.size() - 3, 'x') + "\",";
  text += end;
  ASSERT_EQ(text.size(), kSize);
  WriteFile(text);

  auto record = Storage().Load();
  ASSERT_TRUE(record);
  const std::size_t skins = record->unlockedSkinIDs.size();
  ++record->runs;  // one run
  record->AddDeath(123.4f);
  PlayerSave::Increase(record->coins, 40);
  ASSERT_TRUE(Storage().Save(*record));
  EXPECT_LE(fs::file_size(folder / "save.json"), SaveLoad::kMaxFileBytes);
  for (int start = 0; start < 2; ++start) {
    const auto again = Storage().Load();
    ASSERT_TRUE(again) << "start " << start;
    EXPECT_EQ(again->coins, 160);
    EXPECT_EQ(again->runs, 6);
    EXPECT_EQ(again->unlockedSkinIDs.size(), skins);
    EXPECT_EQ(again->stat_time_longest, 3e38f);
    EXPECT_EQ(again->deathList.back(), 123.4f);
  }
  EXPECT_TRUE(CorruptCopies().empty());
}

// A record whose text would be larger than a save file may be is not written:
// an Error, and the last file stays as it was.
TEST_F(SaveLoadTest, ARecordTooLargeToReadBackIsNotWritten) {
  PlayerSave before(0.0);
  before.coins = 10;
  ASSERT_TRUE(Storage().Save(before));
  PlayerSave after = before;
  after.coins = 20;
  after.selectedSkin = std::string(SaveLoad::kMaxFileBytes, 'x');
  LogCapture log;
  EXPECT_FALSE(Storage().Save(after));
  EXPECT_EQ(log.CountOf(LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("stays as it was"));
  EXPECT_EQ(Files::Read(folder / "save.json"), SaveLoad::Serialize(before));
  EXPECT_FALSE(fs::exists(folder / "save.json.tmp"));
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
  // The first occurrence of each skin decides its place.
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
  // Load reads only the real file; the cut-off temporary beside it is ignored.
  const auto loaded = Storage().Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->coins, 10);
  // A leftover temporary must not block the next save.
  ASSERT_TRUE(Storage().Save(after));
  EXPECT_EQ(Storage().Load()->coins, 20);
}

}  // namespace
}  // namespace quobble
