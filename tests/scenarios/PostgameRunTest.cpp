// The post-game stretch and the pick-ups on the real scene: medals laid out
// for the finished run, the doubled payout at the exit line, skin pick-ups.

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/ObjectPool.h"
#include "platform/Files.h"
#include "platform/physics/Collider.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "powerups/PowerupManager.h"
#include "runner/CollectableLogic_Medal.h"
#include "runner/CollectableLogic_Skin.h"
#include "skins/SkinManager.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern_Postgame.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

constexpr int kMinute = 60 * 60;  // frames

class PostgameRunTest : public GameFixture {
 protected:
  // Plays one run to its end and on into the menu; false if it got stuck.
  bool PlayOneRunToTheMenu() {
    UseCrushOnlyLibrary();
    Build();
    Director().InstantKill = true;
    if (!StartRunInGame()) return false;
    if (!RunUntil([&] { return Director().CurrentGameState() == GameState::Ending; }, 10 * kMinute))
      return false;
    return RunUntil([&] { return Director().CurrentGameState() == GameState::InMenu; },
                    5 * kMinute);
  }

  int ActiveMedals() const {
    int count = 0;
    for (const auto& object : scene->Objects())
      if (object->ActiveInHierarchy() && object->GetComponent<CollectableLogic_Medal>()) ++count;
    return count;
  }

  Collider& RunnerCollider() { return *Director().MainRunner()->GetComponent<Collider>(); }
};

TEST_F(PostgameRunTest, AFinishedRunPaysTwoMedalsForEveryTenMetresOnce) {
  ASSERT_TRUE(PlayOneRunToTheMenu());
  const int expected = 2 * int(std::floor(Director().lastRunDist / 10.0f));
  ASSERT_GT(expected, 0);
  const PlayerSave& record = Director().currentPlayerSave;
  EXPECT_EQ(record.coins, expected);
  EXPECT_EQ(record.stat_coin_total, expected);
  EXPECT_EQ(record.stat_coin_most, expected);
  // On disk at once, and the stretch scrolling away pays nothing more.
  const auto saved = nlohmann::json::parse(*Files::Read(dataDir / "save.json"));
  EXPECT_EQ(saved["coins"], expected);
  Frames(kMinute);
  EXPECT_EQ(record.coins, expected);
}

TEST_F(PostgameRunTest, MedalsLaidOutAndPaidFollowTheRunAndTheRewardMultiplier) {
  struct Case {
    float distance;  // m
    float reward;    // the reward multiplier
    int medals;      // laid out
    int paid;        // when all are taken
  };
  const Case cases[] = {{9.9f, 1.0f, 0, 0}, {125.0f, 1.0f, 12, 24}, {125.0f, 2.0f, 12, 48}};
  Build();
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() != nullptr; }, 120));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Director().lastRunDist = c.distance;
    PowerupManager::Instance()->RewardMultiplier = c.reward;
    const int coinsBefore = Director().currentPlayerSave.coins;
    SceneObject* stretch = BlockManager::Instance()->SpawnPattern(BlockManager::pattern_postGame);
    ASSERT_NE(stretch, nullptr);
    auto* postgame = stretch->GetComponent<BlockPattern_Postgame>();
    Frames(2);
    EXPECT_EQ(ActiveMedals(), c.medals);
    for (const auto& object : scene->Objects())
      if (auto* medal = object->GetComponent<CollectableLogic_Medal>();
          medal && object->ActiveInHierarchy())
        medal->OnTriggerEnter(RunnerCollider());
    EXPECT_EQ(ActiveMedals(), 0);
    ASSERT_EQ(postgame->collectedInstance != nullptr, c.medals > 0);
    if (postgame->collectedInstance) {
      // The second icon shows only while the reward is multiplied.
      Transform& counter = postgame->collectedInstance->transform;
      EXPECT_EQ(counter.GetChild(0)->Owner().ActiveSelf(), c.reward == 1.0f);
      EXPECT_EQ(counter.GetChild(1)->Owner().ActiveSelf(), c.reward != 1.0f);
      // The icons stand just left of the count, at its height.
      Frames(1);
      const UIRect text = counter.Owner().GetComponent<RectTransform>()->ScreenBounds();
      std::vector<UIImage*> icons;
      counter.Owner().GetComponentsInChildren(icons);
      ASSERT_FALSE(icons.empty());
      for (const UIImage* icon : icons) {
        const UIRect r = icon->Rect()->ScreenBounds();
        EXPECT_LE(r.max.x, text.min.x + 1.0f);
        EXPECT_GT(r.max.x, text.min.x - r.Size().x);
        EXPECT_LT(std::abs(r.Center().y - text.Center().y), text.Size().y);
      }
    }
    postgame->ExitPostgame();
    EXPECT_EQ(Director().currentPlayerSave.coins - coinsBefore, c.paid);
    ObjectPool::Instance()->AddObjectToPool(stretch);
  }
}

TEST_F(PostgameRunTest, APickUpIsTakenOnceAndOnlyByTheRunner) {
  Build();
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() != nullptr; }, 120));
  Director().lastRunDist = 10.0f;
  SceneObject* stretch = BlockManager::Instance()->SpawnPattern(BlockManager::pattern_postGame);
  auto* postgame = stretch->GetComponent<BlockPattern_Postgame>();
  Frames(2);
  CollectableLogic_Medal* medal = nullptr;
  for (const auto& object : scene->Objects())
    if (object->ActiveInHierarchy() && object->GetComponent<CollectableLogic_Medal>())
      medal = object->GetComponent<CollectableLogic_Medal>();
  ASSERT_NE(medal, nullptr);
  // The stretch's own trigger areas are not the runner.
  medal->OnTriggerEnter(*stretch->GetComponentInChildren<Collider>());
  EXPECT_FALSE(medal->Collected());
  medal->OnTriggerEnter(RunnerCollider());
  medal->OnTriggerEnter(RunnerCollider());  // a second contact in the same step
  EXPECT_EQ(postgame->currentCollected, 1);
}

TEST_F(PostgameRunTest, ASkinPickUpUnlocksItsSkinAtOnce) {
  Build();
  ASSERT_TRUE(RunUntil([&] { return Director().MainRunner() != nullptr; }, 120));
  SkinManager& skins = *SkinManager::Instance();
  const std::string id = skins.GetNextUnlockID(0.0f);
  ASSERT_FALSE(id.empty());
  ASSERT_FALSE(skins.IsUnlocked(id));
  SceneObject* pickUp = ObjectPool::Instance()->Spawn(Director().SkinTemplate, Vec3{});
  auto* skin = pickUp->GetComponent<CollectableLogic_Skin>();
  skin->SetSkinID(id);
  skin->OnTriggerEnter(RunnerCollider());
  EXPECT_TRUE(skins.IsUnlocked(id));
  EXPECT_FALSE(pickUp->ActiveSelf()) << "back in the pool";
}

TEST_F(PostgameRunTest, QuittingOnTheStretchPaysNothingTwice) {
  ASSERT_TRUE(PlayOneRunToTheMenu());
  const int paid = Director().currentPlayerSave.coins;
  // A second run ends; the game is closed while its medals are being picked up.
  Director().StartGame();
  ASSERT_TRUE(
      RunUntil([&] { return Director().CurrentGameState() == GameState::Ending; }, 10 * kMinute));
  ASSERT_TRUE(RunUntil([&] { return ActiveMedals() > 0; }, kMinute));
  scene->Quit();
  Build();
  EXPECT_EQ(Director().currentPlayerSave.coins, paid);
}

}  // namespace
}  // namespace quobble
