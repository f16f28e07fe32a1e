/*
 * Saves and loads the comfort settings in a data folder made anew for each test, and checks that
 * they stay out of the player record stored in the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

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

TEST_F(ComfortSettingsTest, ABadFileGivesTheDefaultsWithAWarning) {
  const struct {
    const char* text;
    // Text that is not a JSON object warns. An object with values of the wrong type, such as 1 for
    // reducedMotion, or with unknown keys keeps the defaults silently.
    bool warns;
  } cases[] = {{"", true},
               {"{\"reducedMotion\": tru", true},
               {"[true]", true},
               {"{\"reducedMotion\": 1, \"reducedFlashing\": \"yes\"}", false},
               {"{\"somethingElse\": true}", false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Files::WriteAtomic(files.PathOf(ComfortSettings::kFileName), c.text));
    // Made after the write and anew for each case, so it counts only the warnings of this load.
    LogCapture log;
    const ComfortSettings loaded = ComfortSettings::Load(files);
    EXPECT_FALSE(loaded.reducedMotion) << c.text;
    EXPECT_FALSE(loaded.reducedFlashing) << c.text;
    EXPECT_EQ(log.CountOf(LogType::Warning), c.warns ? 1u : 0u) << c.text;
  }
}

}  // namespace
}  // namespace quobble
