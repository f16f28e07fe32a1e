#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "skins/SpriteManager.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

// A sprite manager over a content folder of its own.
class SpriteManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content = FreshTestFolder("sprites");
    fs::create_directories(content / "Art" / "Sprites");
    scene.resources.SetFolder(content);
  }
  void TearDown() override { fs::remove_all(content); }

  void AddPicture(const std::string& name) {
    std::ofstream(content / "Art" / "Sprites" / (name + ".json")) << "{}";
  }
  SpriteManager& Create() { return *scene.CreateObject("Sprites").AddComponent<SpriteManager>(); }

  fs::path content;
  Scene scene;
};

TEST_F(SpriteManagerTest, LandmarksRepeatInLoadOrderAndRestartOnReset) {
  for (const char* name :
       {"gameplay_landmark_b", "medal", "gameplay_landmark_a", "x_gameplay_landmark"})
    AddPicture(name);
  SpriteManager& sprites = Create();
  EXPECT_EQ(sprites.SpriteDict().size(), 4u);
  EXPECT_TRUE(sprites.HasSprite("medal"));
  EXPECT_FALSE(sprites.HasSprite("heart"));
  const std::vector<std::string> expected = {"gameplay_landmark_a", "gameplay_landmark_b",
                                             "x_gameplay_landmark", "gameplay_landmark_a"};
  for (const std::string& name : expected) EXPECT_EQ(sprites.GetNextLandmark(), name);
  sprites.ResetLandmarkIndex();
  EXPECT_EQ(sprites.GetNextLandmark(), "gameplay_landmark_a");
}

TEST_F(SpriteManagerTest, NoLandmarkPictureIsLoggedAndGivesNoName) {
  AddPicture("medal");
  LogCapture log;
  EXPECT_EQ(Create().GetNextLandmark(), "");
  EXPECT_EQ(log.CountOf(LogType::Error), 1u);
}

}  // namespace
}  // namespace quobble
