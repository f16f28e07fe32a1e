// The skins in the real game scene: the authored figures and pictures, and
// the pick-ups the director lays along a run.

#include <set>

#include "platform/Files.h"
#include "platform/anim/SkeletonData.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/SpriteRenderer.h"
#include "skins/SkinManager.h"
#include "skins/SpriteManager.h"
#include "terrain/BlockPattern_Landmark.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

using SkinSceneTest = GameFixture;

TEST_F(SkinSceneTest, EverySkinHasItsOwnFigureAndPicture) {
  Build();
  const SkinManager& skins = *SkinManager::Instance();
  SpriteManager& sprites = *SpriteManager::Instance();
  const ArtSet art = ArtBaker::Bake(scene->resources);
  std::set<std::string> pictures;
  for (const SkinData& skin : skins.skinDataList) {
    const Skin* figure = skins.GetSkin(skin.SkinID());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->name, skin.SkeletonID()) << skin.SkinID() << " falls back to Base";
    EXPECT_NE(art.atlas.Find(skin.SpriteID()), nullptr) << skin.SpriteID() << " is not baked";
    EXPECT_TRUE(sprites.HasSprite(skin.SpriteID())) << skin.SpriteID();
    for (const auto& bySlot : figure->attachments)
      for (const auto& [name, attachment] : bySlot)
        EXPECT_NE(art.atlas.Find(attachment.sprite), nullptr)
            << attachment.sprite << " is not baked";
    const auto text =
        Files::Read(scene->resources.PathOf(sprites.SpriteDict().at(skin.SpriteID())));
    if (text) pictures.insert(*text);
  }
  EXPECT_EQ(pictures.size(), skins.skinDataList.size()) << "no two skins look the same";
  EXPECT_FALSE(sprites.landmarkList.empty());
}

TEST_F(SkinSceneTest, ARunOffersTheNextDistanceSkinOnTheTrack) {
  Build();
  scene->AddTemplate(ObjectTemplate("SkinPickUp", [](SceneObject&) {}));
  Director().SkinTemplate = scene->FindTemplate("SkinPickUp");
  Director().currentPlayerSave.stat_dist_totalIngame = 480.0f;  // m: "GhostFace" is 20 m away
  ASSERT_TRUE(StartRunInGame());
  ASSERT_TRUE(RunUntil([&] { return !Director().collectableSkinList.empty(); }, 60 * 60));
  const SceneObject* pickUp = Director().collectableSkinList.front();
  EXPECT_GT(pickUp->transform.Position().x, Director().MainRunner()->transform.Position().x);
  EXPECT_EQ(Director().nextSkinID, "HeartGlasses") << "the skin after the one on the track";
  EXPECT_FLOAT_EQ(Director().nextSkinDistance, 1000.0f);
  EXPECT_EQ(log.CountOf(LogType::Error), 0u);
}

TEST_F(SkinSceneTest, ARunsFirstLandmarkSignShowsTheFirstLandmarkPicture) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  const BlockPattern_Landmark* landmark = nullptr;
  ASSERT_TRUE(
      RunUntil([&] { return (landmark = scene->FindFirst<BlockPattern_Landmark>()) != nullptr; },
               5 * 60 * 60));
  ASSERT_NE(landmark->landmarkRenderer, nullptr);
  EXPECT_EQ(landmark->landmarkRenderer->sprite, SpriteManager::Instance()->landmarkList.front());
}

}  // namespace
}  // namespace quobble
