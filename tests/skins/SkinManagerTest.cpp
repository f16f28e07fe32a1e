#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analytics/AnalyticsSink_Recording.h"
#include "core/GameManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonJson.h"
#include "runner/RunnerAnimationLogic.h"
#include "skins/SkinManager.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A director with a fresh record, an analytics recorder and a skin manager
// whose skeleton data holds only the skins "Base" and "Crown". InitSkin runs once a
// runner is registered (Start).
class SkinManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataFolder = FreshTestFolder("skins");
    scene.files.SetDataFolder(dataFolder);
    director = scene.CreateObject("Director").AddComponent<GameManager>();
    events = AnalyticsSink_Recording::Install(scene);
    SceneObject& skinObject = scene.CreateObject("Skins");
    skinObject.SetActive(false);
    skins = skinObject.AddComponent<SkinManager>();
    skins->skeletonDataAsset = std::make_shared<SkeletonData>(*SkeletonJson::Parse(
        R"({"bones": [{"name": "root"}], "skins": {"Base": {}, "Crown": {}}})", "skins"));
    skinObject.SetActive(true);
    SkinManager::OnSkinLockChange.Subscribe(
        [this](const std::string& id) { changes.push_back(id); }, this);
  }
  void TearDown() override {
    SkinManager::OnSkinLockChange.Unsubscribe(this);
    fs::remove_all(dataFolder);
  }

  PlayerSave& Record() { return director->currentPlayerSave; }
  // Registers a runner with a skeleton and lets InitSkin run.
  SkeletonAnimation* Start() {
    SkeletonAnimation* figure = AddRunner();
    scene.Frame(1.0f / 60.0f);
    return figure;
  }
  SkeletonAnimation* AddRunner() {
    SceneObject& runner = scene.CreateObject("Runner");
    runner.SetActive(false);
    auto* logic = runner.AddComponent<RunnerAnimationLogic>();
    SceneObject& figure = scene.CreateObject("Skeleton", &runner.transform);
    auto* skeleton = figure.AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = skins->skeletonDataAsset;
    skeleton->initialSkin = "Crown";  // until dressed
    runner.SetActive(true);
    director->AddRunner(nullptr, &runner, logic);
    return skeleton;
  }
  static std::string SkinOf(const SkeletonAnimation* figure) {
    return figure->GetSkeleton().GetSkin()->name;
  }
  Strings EventNames() const {
    Strings names;
    for (const AnalyticsEvent& e : events->events) names.push_back(e.name);
    return names;
  }
  void OwnAllDistanceSkins() {
    for (const SkinData& skin : skins->skinDataList)
      if (skin.unlockCondition == SkinData::UnlockCondition::distance)
        skins->UnlockSkin(skin.SkinID());
  }

  fs::path dataFolder;
  Scene scene;
  GameManager* director = nullptr;
  SkinManager* skins = nullptr;
  AnalyticsSink_Recording* events = nullptr;
  Strings changes;
};

TEST_F(SkinManagerTest, FirstStartDressesTheRunnerAndGrantsTheFreeSkinsInOrder) {
  EXPECT_EQ(skins->TotalSkinCount(), 27);
  EXPECT_TRUE(Record().unlockedSkinIDs.empty()) << "nothing is granted before a runner exists";
  SkeletonAnimation* figure = Start();
  const Strings free = {"Base", "BallHead", "CatFace", "Panda", "Bunny"};
  EXPECT_EQ(Record().unlockedSkinIDs, free);
  EXPECT_EQ(changes, free);
  EXPECT_EQ(skins->OwnedTotal(Culture::English()), "5/27");
  EXPECT_EQ(skins->OwnedTotal(Culture("ar")), "\u0665/\u0662\u0667");
  EXPECT_EQ(SkinOf(figure), "Base");
  // Free skins other than "Base" are reported; the first one is the skin milestone.
  EXPECT_EQ(EventNames(),
            (Strings{"SkinUnlock", "Milestone", "SkinUnlock", "SkinUnlock", "SkinUnlock"}));
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(Record().unlockedSkinIDs.size(), 5u) << "InitSkin runs once per enable";
}

TEST_F(SkinManagerTest, TotalDistanceGrantsTheReachedDistanceSkinsWithoutEvents) {
  Record().stat_dist_totalIngame = 2600.0f;  // m
  Start();
  const Strings granted(Record().unlockedSkinIDs.begin() + 5, Record().unlockedSkinIDs.end());
  EXPECT_EQ(granted, (Strings{"GhostFace", "HeartGlasses", "Santahat"}));
  EXPECT_EQ(EventNames().size(), 5u) << "only the free skins are reported";
  EXPECT_FLOAT_EQ(skins->GetNextUnlockRequirement(2600.0f), 5000.0f);
  EXPECT_EQ(skins->GetNextUnlockID(2600.0f), "Streetfighter");
}

TEST_F(SkinManagerTest, NextDistanceSkinCountsFromTheDistanceAndSkipsOwnedOnes) {
  Start();
  EXPECT_EQ(skins->GetNextUnlockID(0.0f), "GhostFace");
  EXPECT_EQ(skins->GetNextUnlockID(45000.0f), "BigmouthTT")
      << "a requirement equal to the distance";
  skins->UnlockSkin("BigmouthTT");
  EXPECT_EQ(skins->GetNextUnlockID(45000.0f), "Scarecrow");
  EXPECT_FLOAT_EQ(skins->GetNextUnlockRequirement(45000.0f), 50000.0f);
  EXPECT_EQ(skins->GetNextUnlockID(50001.0f), "");
  OwnAllDistanceSkins();
  EXPECT_FLOAT_EQ(skins->GetNextUnlockRequirement(0.0f), -1.0f);
  EXPECT_EQ(skins->GetNextUnlockID(0.0f), "");
}

TEST_F(SkinManagerTest, UnlockingAnOwnedSkinChangesNothing) {
  Start();
  const std::size_t eventsBefore = events->events.size();
  changes.clear();
  skins->UnlockSkin("BallHead");
  skins->UnlockSkin("GhostFace");
  skins->UnlockSkin("GhostFace");
  EXPECT_EQ(std::count(Record().unlockedSkinIDs.begin(), Record().unlockedSkinIDs.end(),
                       std::string("GhostFace")),
            1);
  EXPECT_EQ(changes, Strings{"GhostFace"});
  EXPECT_EQ(events->events.size(), eventsBefore) << "distance skins are not reported";
  skins->RelockSkin("GhostFace");
  EXPECT_FALSE(skins->IsUnlocked("GhostFace"));
  EXPECT_TRUE(skins->IsUnlocked("Panda")) << "a free skin is owned even when not recorded";
  EXPECT_EQ(changes, (Strings{"GhostFace", "GhostFace"}));
}

TEST_F(SkinManagerTest, BuyingPaysUnlocksSelectsAndReports) {
  SkeletonAnimation* figure = Start();
  events->events.clear();
  Record().coins = 249;
  EXPECT_FALSE(skins->BuySkin("Crown")) << "too few medals";
  EXPECT_EQ(Record().coins, 249);
  Record().coins = 300;
  EXPECT_FALSE(skins->BuySkin("GhostFace")) << "distance skins are earned, not sold";
  EXPECT_TRUE(skins->BuySkin("Crown"));
  EXPECT_EQ(Record().coins, 50);
  EXPECT_TRUE(skins->IsUnlocked("Crown"));
  EXPECT_EQ(Record().selectedSkin, "Crown");
  EXPECT_EQ(Record().selectedTrail, "Crown");
  EXPECT_EQ(SkinOf(figure), "Crown");
  ASSERT_EQ(EventNames(), Strings{"SkinUnlock"}) << "the skin milestone was taken at start-up";
  EXPECT_EQ(std::get<std::string>(*events->events[0].Find("SkinName")), "Crown");
  EXPECT_FALSE(skins->BuySkin("Crown")) << "owned already";
  EXPECT_EQ(Record().coins, 50);
}

TEST_F(SkinManagerTest, UnknownSkinsAndFiguresFallBackToBase) {
  Record().selectedSkin = "NoSuchSkin";
  SkeletonAnimation* figure = Start();
  EXPECT_EQ(SkinOf(figure), "Base");
  EXPECT_EQ(Record().selectedSkin, "NoSuchSkin") << "the record keeps the stored ID";
  for (const char* id : {"", "NoSuchSkin", "Hitman" /* no figure in this data */})
    EXPECT_EQ(skins->GetSkin(id)->name, "Base") << id;
  EXPECT_EQ(skins->GetSkin("Crown")->name, "Crown");
}

TEST_F(SkinManagerTest, EveryNewRunnerWearsTheSelectedSkin) {
  Start();
  skins->ApplySkin("Crown", "Crown", false, false);
  director->RemoveRunner(nullptr);
  SkeletonAnimation* next = AddRunner();
  next->SetSkin(next->Data()->FindSkin("Base"));
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(SkinOf(next), "Crown");
}

}  // namespace
}  // namespace quobble
