// A record brought in from a file (the page's import) in the real game: a
// file that is no record changes nothing, one that is replaces the record,
// is stored, and the record it replaces is kept beside the save file.

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/SaveLoad.h"
#include "platform/Files.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

class RecordImportTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    WriteRecord(R"({"playedTutorial":true,"coins":12,"stat_dist_farthest":140.5})");
    Build();
    Frames(2);
  }

  // The files beside the save file whose names start with `prefix`.
  std::vector<std::filesystem::path> Beside(const std::string& prefix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
  }

  std::string Stored() const {
    return *Files::Read(dataDir / "save.json", SaveLoad::kMaxFileBytes);
  }
};

TEST_F(RecordImportTest, AFileThatIsNoRecordChangesNothingAndSaysWhy) {
  const std::string before = Stored();
  const struct {
    std::string text;
    const char* why;
  } kRefused[] = {
      {"", "empty"},
      {"{\"coins\":900", "cut short"},
      {"[1,2]", "not an object"},
      {std::string("{\"coins\":900}\0x", 15), "a NUL after the object"},
      {"{\"coins\":900,\"x\":\"" + std::string(SaveLoad::kMaxFileBytes, 'a') + "\"}", "too large"},
  };
  for (const auto& file : kRefused) {
    std::string error;
    EXPECT_FALSE(Director().ImportRecord(file.text, error)) << file.why;
    EXPECT_FALSE(error.empty()) << file.why;
    EXPECT_EQ(Director().currentPlayerSave.coins, 12) << file.why;
  }
  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(Beside("save.json.backup-").empty());
}

TEST_F(RecordImportTest, ARecordReplacesTheStoredOneWhichIsKeptAside) {
  const std::string before = SaveLoad::Serialize(Director().currentPlayerSave);
  std::string error;
  // A field of the wrong type starts fresh, as in a stored file; the others are read.
  ASSERT_TRUE(Director().ImportRecord(
      R"({"playedTutorial":true,"coins":77,"stat_dist_farthest":512.25,"runs":"many"})", error))
      << error;
  EXPECT_EQ(Director().currentPlayerSave.coins, 77);
  EXPECT_EQ(Director().currentPlayerSave.stat_dist_farthest, 512.25f);
  EXPECT_EQ(Director().currentPlayerSave.runs, 0);
  EXPECT_EQ(Stored(), SaveLoad::Serialize(Director().currentPlayerSave));
  const std::vector<std::filesystem::path> aside = Beside("save.json.backup-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(*Files::Read(aside[0], SaveLoad::kMaxFileBytes), before);
}

TEST_F(RecordImportTest, NoImportDuringARun) {
  ASSERT_TRUE(StartRunInGame());
  std::string error;
  EXPECT_FALSE(Director().ImportRecord(R"({"coins":77})", error));
  EXPECT_EQ(Director().currentPlayerSave.coins, 12);
}

}  // namespace
}  // namespace quobble
