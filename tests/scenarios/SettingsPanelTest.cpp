// The menu's settings panel in the real game, pressed by pointers as a
// player would: it opens and closes, and its toggles change and store the
// comfort settings.

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/InputScript.h"
#include "core/ComfortManager.h"
#include "persistence/ComfortSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/Menu_SettingsButtonLogic.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

class SettingsPanelTest : public GameFixture {
 protected:
  // Built with the menu shown (a record that has played the tutorial).
  Menu_SettingsButtonLogic& BuildMenu() {
    Build();
    EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->Initialized(); }, 600));
    Director().currentPlayerSave.playedTutorial = true;
    UIManager::Instance()->ShowMenu();
    Frames(90);
    return *Menu_SettingsButtonLogic::Instance();
  }

  nlohmann::json Stored() const {
    std::ifstream in(dataDir / ComfortSettings::kFileName);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }
};

TEST_F(SettingsPanelTest, TheTogglesChangeAndStoreTheSettingsAndThePanelCloses) {
  Menu_SettingsButtonLogic& settings = BuildMenu();
  const ComfortManager& comfort = *ComfortManager::Instance();
  ASSERT_FALSE(settings.IsOpen());
  Tap(settings);
  ASSERT_TRUE(settings.IsOpen());
  EXPECT_FALSE(settings.motionCheck->ActiveSelf());
  EXPECT_FALSE(settings.flashingCheck->ActiveSelf());

  Tap(*settings.motionToggle);
  EXPECT_TRUE(comfort.ReducedMotion());
  EXPECT_TRUE(settings.motionCheck->ActiveSelf());
  EXPECT_EQ(Stored()["reducedMotion"], true);
  EXPECT_EQ(Stored()["reducedFlashing"], false);
  Tap(*settings.flashingToggle);
  EXPECT_TRUE(comfort.ReducedFlashing());
  EXPECT_TRUE(settings.flashingCheck->ActiveSelf());
  EXPECT_EQ(Stored()["reducedFlashing"], true);
  Tap(*settings.motionToggle);
  EXPECT_FALSE(comfort.ReducedMotion());
  EXPECT_FALSE(settings.motionCheck->ActiveSelf());
  EXPECT_EQ(Stored()["reducedMotion"], false);
  // Presses inside the panel and the start keys start no run while it is open.
  scene->input.SetKey(Key::Space, true);
  Frames(1);
  scene->input.SetKey(Key::Space, false);
  Frames(1);
  EXPECT_TRUE(settings.IsOpen());
  EXPECT_EQ(Director().CurrentGameState(), GameState::InMenu);

  Tap(*settings.closeButton);
  EXPECT_FALSE(settings.IsOpen());
  EXPECT_EQ(Director().CurrentGameState(), GameState::InMenu);
  // A tap on the shade beside the panel closes it too, and starts no run.
  Tap(settings);
  ASSERT_TRUE(settings.IsOpen());
  TapAt({5.0f, 5.0f});
  EXPECT_FALSE(settings.IsOpen());
  EXPECT_EQ(Director().CurrentGameState(), GameState::InMenu);
}

TEST_F(SettingsPanelTest, TheStoredSettingsShowOnTheNextLaunch) {
  BuildMenu();
  Menu_SettingsButtonLogic* settings = Menu_SettingsButtonLogic::Instance();
  Tap(*settings);
  Tap(*settings->flashingToggle);
  scene.reset();
  settings = &BuildMenu();
  Tap(*settings);
  EXPECT_TRUE(ComfortManager::Instance()->ReducedFlashing());
  EXPECT_TRUE(settings->flashingCheck->ActiveSelf());
  EXPECT_FALSE(settings->motionCheck->ActiveSelf());
}

// Escape, or a gamepad's back button, closes the open panel, played through
// the input script as from outside; the menu stays as it was.
TEST_F(SettingsPanelTest, EscapeAndTheBackButtonCloseThePanel) {
  Menu_SettingsButtonLogic& settings = BuildMenu();
  for (const char* key : {"escape", "back"}) {
    SCOPED_TRACE(key);
    Tap(settings);
    ASSERT_TRUE(settings.IsOpen());
    InputScript script =
        InputScript::Parse(std::string("0 key down ") + key + "\n3 key up " + key + "\n", "test");
    for (int frame = 0; frame < 6; ++frame) {
      script.Apply(frame, scene->screen, scene->input);
      Frames(1);
    }
    EXPECT_FALSE(settings.IsOpen());
    EXPECT_EQ(Director().CurrentGameState(), GameState::InMenu);
    EXPECT_TRUE(settings.Object().ActiveInHierarchy()) << "the menu stays";
  }
}

// A run started from elsewhere (the autoplayer) closes the panel with the menu.
TEST_F(SettingsPanelTest, StartingARunClosesThePanel) {
  Menu_SettingsButtonLogic& settings = BuildMenu();
  settings.Open();
  Director().StartGame();
  Frames(2);
  EXPECT_FALSE(settings.IsOpen());
}

}  // namespace
}  // namespace quobble
