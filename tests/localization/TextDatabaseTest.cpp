/*
 * Starts a text database under different languages and content files and checks which texts it
 * shows. Start puts the language manager into the scene first and then adds the database, which
 * loads and announces while it is being added. A test that needs its own content or a subscriber
 * must therefore set that up before calling Start. OnLanguageChanged is static and outlives each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

// A scene with the language manager set to `language` and a text database,
// reading from `content` (the shipped content folder when empty).
class TextDatabaseTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Handlers capture locals of the test body, which are gone by now; one left subscribed would
    // write through a dead reference in the next test.
    TextDatabase::OnLanguageChanged.Clear();
    // Empty unless WriteGerman ran, so a test on the shipped content deletes nothing.
    if (!folder.empty()) fs::remove_all(folder);
  }

  // A content folder whose only language file is German with `json`.
  void WriteGerman(const std::string& json) {
    folder = FreshTestFolder("textdata");
    fs::create_directories(folder / "Textdata");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a database reads it.
    std::ofstream(folder / "Textdata" / "text_German.json") << json;
    scene.resources.SetFolder(folder);
  }

  TextDatabase& Start(const std::string& language) {
    SceneObject& languages = scene.CreateObject("languages");
    // Inactive while the component is added, so that languageOverride is set before the manager
    // wakes up and picks its language.
    languages.SetActive(false);
    languages.AddComponent<MultilanguageManager>()->languageOverride = language;
    languages.SetActive(true);
    return *scene.CreateObject("texts").AddComponent<TextDatabase>();
  }

  Scene scene;
  fs::path folder;
};

TEST_F(TextDatabaseTest, LoadsTheDeviceLanguageAndFillsTheDictionaryBeforeAnnouncingIt) {
  std::vector<std::string> seen;
  // Reads a text inside the handler: an announcement made before the dictionary was filled would
  // not yield the German word.
  TextDatabase::OnLanguageChanged.Subscribe(
      [&seen] { seen.push_back(TextDatabase::Instance()->GetText("powerup_fullstop_n")); });
  TextDatabase& texts = Start("German");
  EXPECT_TRUE(texts.IsLoaded());
  EXPECT_EQ(seen, std::vector<std::string>{"VOLLBREMSUNG"});
  EXPECT_EQ(texts.GetText("stat_runs"), "LÄUFE");
  EXPECT_EQ(texts.textData.tapToStart, "TIPPEN ZUM STARTEN");
  EXPECT_EQ(TextDatabase::CurrentTexts().statSuffix_days, "T");
  // Every text field is in the dictionary, the three lists are not.
  EXPECT_EQ(texts.textDict.size(), TextData::kFieldCount - 3);
  EXPECT_EQ(texts.textDict.count("dead"), 0u);
  EXPECT_EQ(*TextDatabase::FindCurrentText("holdStop"), "HALTEN ZUM ANHALTEN");
  EXPECT_EQ(TextDatabase::FindCurrentText("dead"), nullptr);
  EXPECT_EQ(TextDatabase::FindCurrentText("noSuchKey"), nullptr);
}

TEST_F(TextDatabaseTest, ALanguageWithoutAFileShowsEnglish) {
  WriteGerman(R"({"tapToStart": "TIPPEN ZUM STARTEN"})");  // every shipped language has one
  LogCapture log;
  TextDatabase& texts = Start("Japanese");
  EXPECT_EQ(texts.textData.tapToStart, "TAP TO START");
  EXPECT_EQ(texts.GetText("powerup_fullstop_n"), "FULL STOP");
  EXPECT_TRUE(log.Contains("FILE NOT FOUND: Textdata/text_Japanese.json"));
  EXPECT_EQ(log.CountOf(LogType::Error), 0u);
}

TEST_F(TextDatabaseTest, AFileWithOnlyOneKeyShowsTheRestInEnglish) {
  WriteGerman(R"({"tapToStart": "TIPPEN ZUM STARTEN"})");
  // A regional code leads to the same file: de_AT reads text_German.json.
  TextDatabase& texts = Start("de_AT");
  EXPECT_EQ(texts.textData.tapToStart, "TIPPEN ZUM STARTEN");
  EXPECT_EQ(texts.GetText("tapToStart"), "TIPPEN ZUM STARTEN");
  EXPECT_EQ(texts.GetText("stat_runs"), "RUNS");
}

TEST_F(TextDatabaseTest, AFileThatDoesNotParseLeavesEnglishAndTheGameGoesOn) {
  // Cut off inside the value, so even the key that was begun stays English.
  WriteGerman(R"({"tapToStart": "TIPPEN ZUM)");
  LogCapture log;
  int announced = 0;
  TextDatabase::OnLanguageChanged.Subscribe([&announced] { ++announced; });
  TextDatabase& texts = Start("German");
  EXPECT_TRUE(texts.IsLoaded());
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(texts.textData.tapToStart, "TAP TO START");
  EXPECT_EQ(log.CountOf(LogType::Error), 1u);
}

TEST_F(TextDatabaseTest, WithoutADatabaseTheTextsAreEnglish) {
  // Start is not called here, so these static lookups have no instance to ask.
  EXPECT_EQ(TextDatabase::CurrentTexts().tapToStart, "TAP TO START");
  EXPECT_EQ(*TextDatabase::FindCurrentText("holdStop"), "HOLD TO STOP");
}

}  // namespace
}  // namespace quobble
