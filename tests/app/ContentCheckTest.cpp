#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/ContentCheck.h"
#include "app/GameRunner.h"
#include "app/Options.h"
#include "app/RunSummary.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

class ContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FreshTestFolder("content-check");
    options.headless = true;
    options.frames = 2;
    options.dataDir = (folder / "data").string();
    options.contentDir = (folder / "content").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  // The game's content with these files or folders left out.
  void CopyContentWithout(std::initializer_list<const char*> left) {
    fs::create_directories(options.contentDir);
    fs::copy(Resources().Folder(), options.contentDir, fs::copy_options::recursive);
    for (const char* relative : left) fs::remove_all(fs::path(options.contentDir) / relative);
  }

  fs::path folder;
  Options options;
  LogCapture log;
};

TEST_F(ContentCheckTest, AnEmptyOrWrongContentFolderNamesWhatIsMissingAndExitsWithOne) {
  for (bool exists : {false, true}) {
    if (exists) fs::create_directories(options.contentDir);
    log.Clear();
    EXPECT_EQ(RunGame(options, "quobble"), 1);
    EXPECT_TRUE(log.Contains("Missing content: the menu pattern BlockPattern_SpecialMenu"));
    EXPECT_TRUE(log.Contains("Missing content: the colour palette Art/palette.json"));
    EXPECT_TRUE(log.Contains(options.contentDir));
  }
}

// A missing start or tutorial pattern (no other pattern has a start line)
// stops the game before it plays, naming the file, like the menu pattern.
TEST_F(ContentCheckTest, AMissingStartOrTutorialPatternIsNamedAndExitsWithOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"start pattern ", "BlockPattern_SpecialStartGame"},
      {"tutorial pattern ", "BlockPattern_SpecialTutorial"}};
  for (const auto& [what, name] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(options.contentDir);
    CopyContentWithout({(std::string("Templates/Patterns/") + name + ".json").c_str()});
    log.Clear();
    EXPECT_EQ(RunGame(options, "quobble"), 1);
    EXPECT_TRUE(log.Contains(std::string("Missing content: the ") + what + name));
  }
}

TEST_F(ContentCheckTest, EachEssentialPieceIsNeededAndTheLanguageFilesAreNot) {
  struct Case {
    const char* removed;
    std::size_t missing;
  };
  const Case cases[] = {{"Templates/Patterns/BlockPattern_SpecialMenu.json", 1},
                        {"Templates/Patterns/BlockPattern_SpecialStartGame.json", 1},
                        {"Templates/Patterns/BlockPattern_SpecialTutorial.json", 1},
                        {"Art/palette.json", 1},
                        {"Textdata", 0}};
  for (const Case& c : cases) {
    fs::remove_all(options.contentDir);
    CopyContentWithout({c.removed});
    Scene scene;
    RunSummary summary;
    PrepareScene(scene, options, "quobble", summary);
    EXPECT_EQ(MissingEssentialContent(scene).size(), c.missing) << c.removed;
  }
  EXPECT_EQ(RunGame(options, "quobble"), 0) << "without language files the game plays in English";
}

}  // namespace
}  // namespace quobble
