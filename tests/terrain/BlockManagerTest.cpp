#include "platform/Camera.h"
#include "platform/Log.h"
#include "terrain/BlockManager.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

class BlockManagerTest : public TerrainFixture {
 protected:
  BlockManagerTest() {
    SceneObject& cam = scene.CreateObject("Main Camera");
    cam.transform.SetPosition({0, 0, -10});
    camera = cam.AddComponent<Camera>();
  }
  void TearDown() override { BlockManager::OnPatternSpawned.Clear(); }

  BlockManager& Manager(std::vector<PatternData> library) {
    SceneObject& object = scene.CreateObject("BlockManager");
    object.SetActive(false);
    auto* m = object.AddComponent<BlockManager>();
    m->authoredLibrary = std::move(library);
    object.SetActive(true);
    return *m;
  }
  static PatternData Menu() {
    return Gaps(BlockManager::pattern_menu, std::vector<float>(12, 3.5f));
  }
  static PatternData Named(const std::string& name, int kills, VisualDifficulty rating,
                           bool custom) {
    std::vector<float> gaps(std::size_t(kills), 2.0f);
    gaps.insert(gaps.end(), 4, 3.0f);
    PatternData p = Gaps(name, gaps, rating);
    p.customPattern = custom;
    return p;
  }
  std::string Names(const BlockManager::DifficultyMap& map) {
    std::string out;
    for (const auto& [key, names] : map) {
      out += std::to_string(key).substr(0, 4) + ":";
      for (const std::string& n : names) out += n + ",";
      out += " ";
    }
    return out;
  }

  Camera* camera = nullptr;
};

TEST_F(BlockManagerTest, LoadsRolesByNameAndGroupsDifficultiesInFirstSeenOrder) {
  std::vector<PatternData> library = {
      Menu(),
      Named("BlockPattern_Landmark01", 0, VisualDifficulty::Unrated, false),
      Named("p1", 1, VisualDifficulty::Easy, false),
      Named("p3", 2, VisualDifficulty::Hard, true),
      Named("p2", 2, VisualDifficulty::Medium, true),
      Named("p1b", 1, VisualDifficulty::Easy, true)};
  library.back().active = false;  // not part of the game
  BlockManager& m = Manager(library);
  EXPECT_EQ(Names(m.PatternDifficultyDict()), "0.50:p1, 3.00:p3, 1.50:p2, ");
  EXPECT_EQ(Names(m.PatternDifficultyDictCustom()), "3.00:p3, 1.50:p2, ");
  EXPECT_EQ(m.LandmarkList(), std::vector<std::string>{"BlockPattern_Landmark01"});
  EXPECT_FLOAT_EQ(m.MinimumDifficultyAvailable(), 0.5f);
  EXPECT_FLOAT_EQ(m.MaximumDifficultyAvailable(), 3.0f);
  EXPECT_EQ(m.FindTemplate("p1b"), nullptr);
}

TEST_F(BlockManagerTest, MissingSpecialPatternsAreNamedAndTheMenuPatternStandsIn) {
  LogCapture log;
  BlockManager& m = Manager({Menu()});
  for (const char* special : {BlockManager::pattern_start, BlockManager::pattern_tutorial,
                              BlockManager::pattern_enterMenu, BlockManager::pattern_postGame})
    EXPECT_TRUE(log.Contains(std::string("Pattern library has no ") + special)) << special;
  camera->GetTransform().SetPosition({-5, 0, -10});  // the last pattern is out of view
  const std::size_t before = m.PatternQueue().size();
  m.SpawnStartPattern();
  EXPECT_EQ(m.PatternQueue().size(), before);  // the last pattern was replaced, not dropped
}

TEST_F(BlockManagerTest, StartUpLaysSixChainedMenuPatternsShiftedLeft) {
  int announced = 0;
  BlockManager::OnPatternSpawned.Subscribe([&](BlockPattern*, float, float) { ++announced; });
  BlockManager& m = Manager({Menu()});
  ASSERT_EQ(m.PatternQueue().size(), 6u);
  EXPECT_EQ(announced, 5);  // the first pattern is not announced
  EXPECT_FLOAT_EQ(m.PatternQueue()[0]->GetTransform().Position().x, -50.0f);
  EXPECT_FLOAT_EQ(m.PatternQueue()[1]->GetTransform().Position().x, -38.0f);
  EXPECT_FLOAT_EQ(m.PatternQueue()[1]->Distance, 0.0f);
  EXPECT_FLOAT_EQ(m.PatternQueue()[5]->Distance, 48.0f);
  EXPECT_EQ(m.PatternQueue()[0]->NextPattern(), m.PatternQueue()[1]);
  EXPECT_FLOAT_EQ(m.CurBlockDist(), 60.0f);
}

TEST_F(BlockManagerTest, StreamingAppendsAheadAndRemovesBehindTheView) {
  BlockManager& m = Manager({Menu()});
  Frame();  // the first pattern (x -50..-39) is far left of the view: removed
  EXPECT_EQ(m.PatternQueue().size(), 5u);
  EXPECT_FLOAT_EQ(m.PatternQueue()[0]->GetTransform().Position().x, -38.0f);
  EXPECT_EQ(m.PatternQueue()[0]->PrevPattern(), nullptr);
  // Moving the view right: one pattern per frame at most joins at the right.
  camera->GetTransform().SetPosition({40, 0, -10});
  Frame();
  EXPECT_EQ(m.PatternQueue().size(), 5u);  // one removed, one appended
  for (int i = 0; i < 20; ++i) Frame();
  const BlockPattern* last = m.PatternQueue().back();
  const float rightEdge =
      camera->WorldToViewportPoint(last->LastBotBlock()->Position() + Vec3{1, 0, 0}).x;
  EXPECT_GE(rightEdge, 1.5f);
  const float leftEdge =
      camera
          ->WorldToViewportPoint(m.PatternQueue().front()->LastBotBlock()->Position() +
                                 Vec3{1, 0, 0})
          .x;
  EXPECT_GE(leftEdge, -0.25f);
}

TEST_F(BlockManagerTest, DifficultyChoiceTieGoesToTheEarlierKeyAndClampsToTheRange) {
  // 0.5, 1.5, 3.0 first seen in that order.
  BlockManager& m = Manager({Menu(), Named("a", 1, VisualDifficulty::Easy, false),
                             Named("b", 1, VisualDifficulty::Hard, false),
                             Named("c", 2, VisualDifficulty::Hard, false)});
  const BlockManager::DifficultyMap& map = m.PatternDifficultyDict();
  EXPECT_EQ(BlockManager::NearestGroup(map, 1.0f), &map[0].second);  // 0.5 and 1.5 tie: 0.5 wins
  EXPECT_EQ(BlockManager::NearestGroup(map, 1.01f), &map[1].second);
  EXPECT_EQ(BlockManager::NearestGroup(map, 40.0f), nullptr);  // 34 or more away
  for (std::uint32_t seed = 1; seed < 50; ++seed) {
    scene.random.Seed(seed);
    m.GetPatternByDifficulty(0.0f, false);
    EXPECT_GE(m.CalculatedDifficulty(), 0.5f);  // 0 + [-2, 2] clamps at the easiest
  }
  m.GetPatternByDifficulty(-50.0f, false);
  EXPECT_FLOAT_EQ(m.CalculatedDifficulty(), 0.5f);
  EXPECT_EQ(m.GetPatternByDifficulty(-50.0f, false), "a");
  EXPECT_EQ(m.GetPatternByDifficulty(99.0f, false), "c");
}

TEST_F(BlockManagerTest, FirstEverRunDrawsOnlyCustomPatternsOrFallsBackToMenu) {
  BlockManager& m = Manager({Menu(), Named("plain", 1, VisualDifficulty::Easy, false),
                             Named("custom", 4, VisualDifficulty::Hard, true)});
  for (int i = 0; i < 20; ++i) EXPECT_EQ(m.GetPatternByDifficulty(0.5f, true), "custom");
  BlockManager& none = Manager({Menu(), Named("plain2", 1, VisualDifficulty::Easy, false)});
  EXPECT_EQ(none.GetPatternByDifficulty(0.5f, true), BlockManager::pattern_menu);
  EXPECT_EQ(none.GetPatternByDifficulty(0.5f, false), "plain2");
}

TEST_F(BlockManagerTest, SequencesReplaceEachOtherAndEndInTheirMode) {
  BlockManager& m =
      Manager({Menu(), Named("BlockPattern_Landmark01", 0, VisualDifficulty::Unrated, false),
               Named("BlockPattern_SpecialPostGame", 0, VisualDifficulty::Unrated, false),
               Named("BlockPattern_SpecialEnterMenu", 0, VisualDifficulty::Unrated, false)});
  m.SpawnLandmark();
  m.SpawnLandmark();  // replaces the pending one: still one landmark
  EXPECT_EQ(m.currentPatternType, patternType::sequenceToRandom);
  camera->GetTransform().SetPosition({30, 0, -10});
  Frame();
  EXPECT_EQ(m.PatternQueue().back()->Object().Name(), "BlockPattern_Landmark01(Instance)");
  EXPECT_EQ(m.currentPatternType, patternType::random);

  m.SetSequence({"BlockPattern_SpecialPostGame", "nonexistent", "BlockPattern_SpecialEnterMenu"},
                true);
  EXPECT_EQ(m.currentPatternType, patternType::sequenceToMenu);
  std::vector<std::string> appended;
  BlockManager::OnPatternSpawned.Subscribe(
      [&](BlockPattern* bp, float, float) { appended.push_back(bp->Object().Name()); });
  for (float x = 60; appended.size() < 4; x += 10) {
    camera->GetTransform().SetPosition({x, 0, -10});
    Frame();
  }
  EXPECT_EQ(appended,
            (std::vector<std::string>{
                "BlockPattern_SpecialPostGame(Instance)", "BlockPattern_SpecialMenu(Instance)",
                "BlockPattern_SpecialEnterMenu(Instance)", "BlockPattern_SpecialMenu(Instance)"}));
  EXPECT_EQ(m.currentPatternType, patternType::menu);
}

TEST_F(BlockManagerTest, StartPatternReplacesAnUnseenLastPatternAndSetsTheCounter) {
  BlockManager& m = Manager(
      {Menu(), Named("BlockPattern_SpecialStartGame", 0, VisualDifficulty::Unrated, false)});
  camera->GetTransform().SetPosition({-5, 0, -10});
  BlockPattern* unseen = m.PatternQueue().back();  // x 10..21: beyond the right edge (5.8)
  const std::size_t before = m.PatternQueue().size();
  m.SpawnStartPattern();  // no record: 0 - 50 at the first column
  EXPECT_EQ(m.PatternQueue().size(), before);
  EXPECT_NE(m.PatternQueue().back(), unseen);
  EXPECT_EQ(m.PatternQueue()[before - 2]->NextPattern(), m.PatternQueue().back());
  EXPECT_FLOAT_EQ(m.PatternQueue().back()->Distance, -50.0f);
  m.Shift(3.0f, 1.0f);
  EXPECT_FLOAT_EQ(m.PatternQueue().back()->GetTransform().Position().y, 1.0f);
  EXPECT_EQ(m.killPoints().size(), 0u);
}

// What a laid pattern is, seen from its own origin: each block's offset,
// layer, ground points and crush mark.
std::string Shape(const BlockPattern& p) {
  const Vec3 origin = p.GetTransform().Position();
  std::string out;
  const auto add = [&](Vec3 v) { out += std::to_string(v.x) + "," + std::to_string(v.y) + " "; };
  for (const Transform* row : {p.botBlocks, p.topBlocks})
    for (const Transform* t : row->Children()) {
      const Block* b = t->Owner().GetComponent<Block>();
      add(t->Position() - origin);
      for (Vec3 g : b->GroundPoints) add(g);
      out += std::to_string(t->Owner().layer) + (b->drawLine ? "x|" : "|");
    }
  return out;
}

// The next value a copy of the stream would give: equal streams agree.
float Peek(Random random) { return random.Value(); }

TEST_F(BlockManagerTest, PatternPlaysTheSameParkedAndReusedOrMadeFresh) {
  BlockManager& m = Manager({Menu(), Named("p", 2, VisualDifficulty::Medium, false)});
  const ObjectTemplate* recipe = m.FindTemplate("p");
  Random expected = m.TerrainRandom();
  pool->Preload(recipe);
  EXPECT_EQ(Peek(m.TerrainRandom()), Peek(expected)) << "parking draws nothing";

  // The first takes the parked instance, the second is made: the pool is empty.
  BlockPattern* reused = m.SpawnPattern(recipe)->GetComponent<BlockPattern>();
  EXPECT_EQ(pool->IdleCount(reused->Object().Name()), 0u);
  BlockPattern* fresh = m.SpawnPattern(recipe)->GetComponent<BlockPattern>();
  ASSERT_NE(reused, fresh);
  for (std::size_t i = 0; i < 2 * reused->topBlocks->ChildCount(); ++i) expected.Value();
  EXPECT_EQ(Peek(m.TerrainRandom()), Peek(expected)) << "one draw per ceiling block each";

  m.globalTopBlockPosition = -1.0f;  // mid-smash: both ceilings follow
  Frame();
  EXPECT_EQ(Shape(*reused), Shape(*fresh));
  EXPECT_EQ(reused->NextPattern(), fresh);
}

TEST_F(BlockManagerTest, ClosestOfNeighboursKeepsTheLeftBlockOnATie) {
  BlockPattern& p = Instance(Gaps("row", {3, 3, 3}));
  Block* middle = p.BotBlocks()[1];
  EXPECT_EQ(BlockManager::ClosestOfNeighbours(middle, {0.5f, 0, 0}), p.BotBlocks()[0]);
  EXPECT_EQ(BlockManager::ClosestOfNeighbours(middle, {1.6f, 0, 0}), p.BotBlocks()[2]);
  EXPECT_EQ(BlockManager::ClosestOfNeighbours(p.BotBlocks()[0], {-3, 0, 0}), p.BotBlocks()[0]);
}

}  // namespace
}  // namespace quobble
