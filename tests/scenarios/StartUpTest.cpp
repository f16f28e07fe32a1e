// What a player sees from the first frames after a launch, on the real scene:
// every screen element already reads the record, the language and the first
// roll, because the scene comes alive only once it is whole.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "diagnostics/DebugLogic.h"
#include "localization/TextDatabase.h"
#include "platform/ui/UIDump.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "powerups/PowerupManager.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"
#include "terrain/PatternLoader.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/ButtonLogic.h"
#include "ui/Menu_AudioButtonLogic.h"
#include "ui/Menu_PowerupButtonLogic.h"
#include "ui/UILogic_Stat.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

constexpr const char* kPlayedRecord = R"({"playedTutorial":true})";

class StartUpTest : public GameFixture {
 protected:
  // The rectangle [x, y, width, height] in screen pixels of the visible image
  // whose path ends in `path`; empty when none shows.
  std::vector<float> ImageRect(const std::string& path) {
    const nlohmann::json dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
    for (const auto& e : dump["elements"]) {
      const std::string p = e["path"].get<std::string>();
      if (e["kind"] == "image" && p.size() >= path.size() &&
          p.compare(p.size() - path.size(), path.size(), path) == 0)
        return e["rect"].get<std::vector<float>>();
    }
    return {};
  }
};

// The first roll on a fresh record is Full Stop: the run's slow-down hint
// says so with the stop picture, also after the texts are written again.
TEST_F(StartUpTest, AFreshRecordsFirstRollShowsTheFullStopHintOnTheSlowDownButton) {
  Build();
  Frames(1);
  ASSERT_TRUE(PowerupManager::Instance()->FullStop);
  const ButtonLogic& left = *UIManager::Instance()->leftButton;
  const TextData& texts = TextDatabase::CurrentTexts();
  EXPECT_EQ(left.myText->Text(), texts.holdStop);
  EXPECT_EQ(left.myImage->sprite, PowerupManager::Instance()->FullStopSprite);
  TextDatabase::OnLanguageChanged.Raise();
  EXPECT_EQ(left.myText->Text(), texts.holdStop) << "a change of language keeps it";
}

TEST_F(StartUpTest, TheMenuShowsItsTranslatedTextsFromTheFirstFrame) {
  WriteRecord(kPlayedRecord);
  options.language = "Russian";
  Build();
  Frames(1);
  EXPECT_EQ(UIManager::Instance()->powerupButtonRoller->powText->Text(), "БАМ");
}

// A muted record is silent from the first sample and shows the muted icon.
TEST_F(StartUpTest, AMutedRecordIsSilentFromTheFirstSampleAndShowsTheMutedIcon) {
  WriteRecord(R"({"playedTutorial":true,"muteSound":true})");
  audioOut = dataDir / "start.wav";
  Build();
  Frames(60);
  const Menu_AudioButtonLogic* audio = scene->FindFirst<Menu_AudioButtonLogic>();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->image->sprite, audio->spr_audioOff);
  scene.reset();  // closes the file
  std::ifstream in(audioOut, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 44u + 48000u);  // a second of 16-bit stereo at 48 kHz is 192,000 bytes
  std::size_t loud = 0;
  for (std::size_t i = 44; i < bytes.size(); ++i) loud += bytes[i] != 0 ? 1 : 0;
  EXPECT_EQ(loud, 0u) << "bytes of sound after the header";
}

// The menu patterns laid at start-up each carry their statistic row.
TEST_F(StartUpTest, EveryMenuPatternLaidAtStartUpCarriesAStatisticRow) {
  WriteRecord(kPlayedRecord);
  Build();
  Frames(1);
  std::vector<const SceneObject*> carried;
  for (const Component* c : scene->LiveComponents())
    if (const auto* row = dynamic_cast<const UILogic_Stat*>(c))
      carried.push_back(row->AttachedObject);
  const std::vector<BlockPattern*>& patterns = BlockManager::Instance()->PatternQueue();
  ASSERT_FALSE(patterns.empty());
  for (const BlockPattern* pattern : patterns)
    EXPECT_NE(std::find(carried.begin(), carried.end(), &pattern->Object()), carried.end())
        << "pattern at x = " << pattern->GetTransform().Position().x;
}

// As the page starts (the work its first frame does not need held back), the
// menu is laid and plays from the few patterns read at creation; the rest of
// the library comes with the deferred work.
TEST_F(StartUpTest, TheMenuPlaysBeforeTheRestOfThePatternLibraryIsRead) {
  WriteRecord(kPlayedRecord);
  holdBackStartWork = true;
  Build();
  Frames(120);
  BlockManager& terrain = *BlockManager::Instance();
  EXPECT_FALSE(terrain.LibraryComplete());
  EXPECT_EQ(terrain.PatternsLoaded(), 3u) << "the menu, start and tutorial patterns";
  ASSERT_FALSE(terrain.PatternQueue().empty());
  for (const BlockPattern* pattern : terrain.PatternQueue())
    EXPECT_EQ(pattern->Object().Name(), "BlockPattern_SpecialMenu(Instance)");
  while (scene->deferred.Run(0.0)) {
  }
  EXPECT_TRUE(terrain.LibraryComplete());
  EXPECT_EQ(terrain.PatternsLoaded(), PatternLoader::LoadFolder(scene->resources).size());
}

// The overlay lists what the start-up logged before it came alive.
TEST_F(StartUpTest, TheDebugOverlayShowsTheStartUpsLogMessages) {
  contentDir = dataDir / "content";
  std::filesystem::create_directories(contentDir);
  std::filesystem::copy(Resources().Folder(), contentDir, std::filesystem::copy_options::recursive);
  std::filesystem::remove(contentDir / "Textdata" / "text_German.json");
  options.language = "German";
  options.debug = true;
  Build();
  Frames(1);
  EXPECT_NE(DebugLogic::Instance()->myLog.find("FILE NOT FOUND: Textdata/text_German.json"),
            std::string::npos)
      << DebugLogic::Instance()->myLog;
}

// The skin panel's first opening slides in, to its place right of the
// sub-panel (a wide screen), as every later one does.
TEST_F(StartUpTest, TheSkinPanelsFirstOpeningSlidesInToItsLaidOutPlace) {
  WriteRecord(kPlayedRecord);
  Build();
  scene->screen = Screen::Whole(1280, 720);
  Frames(120);
  UIManager::Instance()->PressSkinButton();
  Frames(30);  // half of the 0.95 s slide
  const std::vector<float> early = ImageRect("SafeArea/SkinBlock");
  Frames(60);
  const std::vector<float> settled = ImageRect("SafeArea/SkinBlock");
  const std::vector<float> sub = ImageRect("SafeArea/LeftBlockSubPanel_Skin");
  ASSERT_EQ(settled.size(), 4u);
  ASSERT_EQ(sub.size(), 4u);
  EXPECT_GE(settled[0], sub[0] + sub[2]) << "right of the sub-panel, not over it";
  ASSERT_EQ(early.size(), 4u) << "it is on its way in";
  EXPECT_GT(early[1], settled[1] + 1.0f) << "it slides up from below";
  EXPECT_NEAR(early[0], settled[0], 0.5f) << "straight up, into its laid-out column";
}

}  // namespace
}  // namespace quobble
