#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "persistence/ComfortSettings.h"
#include "persistence/PlayerSave.h"
#include "persistence/SaveLoad.h"
#include "platform/Log.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

class ComfortSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.SetDataFolder(FreshTestFolder("comfort"));
    std::filesystem::create_directories(files.DataFolder());
  }
  void TearDown() override { std::filesystem::remove_all(files.DataFolder()); }
  Files files;
};

TEST_F(ComfortSettingsTest, StoredBesideTheRecordWhichKeepsItsFormat) {
  // Nothing has been saved yet, so a missing file means both options are off.
  const ComfortSettings fresh = ComfortSettings::Load(files);
  EXPECT_FALSE(fresh.reducedMotion);
  EXPECT_FALSE(fresh.reducedFlashing);

  ComfortSettings chosen;
  chosen.reducedMotion = true;
  ASSERT_TRUE(chosen.Save(files));
  const PlayerSave record;
  ASSERT_TRUE(SaveLoad(files).Save(record));
  const ComfortSettings loaded = ComfortSettings::Load(files);
  EXPECT_TRUE(loaded.reducedMotion);
  EXPECT_FALSE(loaded.reducedFlashing);
  // Compares the whole file, so a setting written into the record would show up as extra text.
  EXPECT_EQ(*Files::Read(files.PathOf(SaveLoad::kFileName)), SaveLoad::Serialize(record))
      << "no setting in the record";
}

// Each unreadable file gives the defaults with one Warning that says why; the
// record's caps on size and nesting hold, so a huge or deep file is refused
// before it is parsed.
TEST_F(ComfortSettingsTest, ABadFileGivesTheDefaultsWithAWarningSayingWhy) {
  const std::string deep(SaveLoad::kMaxDepth + 1, '[');
  const std::string huge(SaveLoad::kMaxFileBytes + 1, '[');
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {{"", "not valid JSON"},
               {"{\"reducedMotion\": tru", "not valid JSON"},
               {"[true]", "not a JSON object"},
               {deep + "]", "nested deeper than 16"},
               {huge, "larger than 1 MiB"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Files::WriteAtomic(files.PathOf(ComfortSettings::kFileName), c.text));
    LogCapture log;
    const ComfortSettings loaded = ComfortSettings::Load(files);
    EXPECT_FALSE(loaded.reducedMotion) << c.reason;
    EXPECT_FALSE(loaded.reducedFlashing) << c.reason;
    EXPECT_EQ(log.CountOf(LogType::Warning), 1u) << c.reason;
    EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
  }
}

// A setting of the wrong type keeps its own default with a Warning naming it;
// the other settings load, unknown keys are ignored.
TEST_F(ComfortSettingsTest, ASettingOfTheWrongTypeKeepsItsDefaultAlone) {
  ASSERT_TRUE(Files::WriteAtomic(files.PathOf(ComfortSettings::kFileName),
                                 R"({"reducedMotion": "yes", "reducedFlashing": true, "x": 1})"));
  LogCapture log;
  const ComfortSettings loaded = ComfortSettings::Load(files);
  EXPECT_FALSE(loaded.reducedMotion);
  EXPECT_TRUE(loaded.reducedFlashing);
  ASSERT_EQ(log.CountOf(LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains("\"reducedMotion\" is not true or false; it keeps its default (false)"));
}

// The language chosen: a name of the game's list comes back in its own
// spelling; anything else is the device's language (empty) with a Warning,
// and the other settings still load. No choice writes no key.
TEST_F(ComfortSettingsTest, TheLanguageIsOneOfTheGamesOrTheDevicesWithAWarning) {
  const struct {
    const char* stored;
    const char* loaded;
    std::size_t warnings;
  } cases[] = {{R"("German")", "German", 0},
               {R"("arabic")", "Arabic", 0},
               {R"("Klingon")", "", 1},
               {R"("Unknown")", "", 1},
               {"7", "", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(
        Files::WriteAtomic(files.PathOf(ComfortSettings::kFileName),
                           std::string(R"({"vibration": false, "language": )") + c.stored + "}"));
    LogCapture log;
    const ComfortSettings loaded = ComfortSettings::Load(files);
    EXPECT_EQ(loaded.language, c.loaded);
    EXPECT_FALSE(loaded.vibration);
    EXPECT_EQ(log.CountOf(LogType::Warning), c.warnings);
  }
  EXPECT_FALSE(ComfortSettings().ToJson().contains("language"));
}

// A link or a FIFO where the file should be is not read (nor does it block);
// the next save puts a regular file in its place and leaves the target alone.
TEST_F(ComfortSettingsTest, ALinkOrAFifoIsNotReadAndTheSaveReplacesIt) {
  const std::filesystem::path path = files.PathOf(ComfortSettings::kFileName);
  const std::filesystem::path outside = files.DataFolder().string() + "-outside.json";
  ASSERT_TRUE(Files::WriteAtomic(outside, R"({"reducedMotion": true})"));
  for (bool fifo : {false, true}) {
    std::filesystem::remove(path);
    if (fifo)
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    else
      std::filesystem::create_symlink(outside, path);
    LogCapture log;
    EXPECT_FALSE(ComfortSettings::Load(files).reducedMotion) << fifo;
    EXPECT_EQ(log.CountOf(LogType::Warning), 1u) << fifo;
    ASSERT_TRUE(ComfortSettings{}.Save(files));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
  }
  EXPECT_EQ(Files::Read(outside), R"({"reducedMotion": true})");
  std::filesystem::remove(outside);
}

}  // namespace
}  // namespace quobble
