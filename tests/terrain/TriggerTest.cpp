/*
 * Builds a pattern with triggers, moves a runner body into and out of them one frame at a time,
 * and checks what each trigger does to the game state, the input or the pattern. The scene is set
 * up with physics, input and the game manager, so a contact goes from the collider through the
 * trigger to the state the tests read. Several tests send the pattern back to the pool and spawn
 * it again, because a trigger is used up for one pass and must be fresh on the next.
 */
#include <filesystem>

#include "core/GameManager.h"
#include "core/InputManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsHost.h"
#include "terrain/BlockPattern_Postgame.h"
#include "terrain/MenuTrigger.h"
#include "terrain/PostgameTrigger.h"
#include "terrain/RunnerMarker.h"
#include "terrain/SmashTrigger.h"
#include "terrain/StartTrigger.h"
#include "terrain/TutorialTrigger.h"
#include "tests/TestFolder.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

// A pattern of ten columns whose triggers stand at x = 2, 4, 6, ...; a runner
// (a moved collider with the marker) is walked in and out of them.
class TriggerTest : public TerrainFixture {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests of this fixture side by side.
    dataFolder = FreshTestFolder("terrain-triggers");
    // Set before the components below are created, so that files in the data folder stay inside
    // this test's own folder.
    scene.files.SetDataFolder(dataFolder);
    scene.CreateObject("Physics").AddComponent<PhysicsHost>();
    input = scene.CreateObject("Input").AddComponent<InputManager>();
    director = scene.CreateObject("Director").AddComponent<GameManager>();
    runner = &Body("Runner", -5.0f);
    runner->AddComponent<RunnerMarker>();
  }
  void TearDown() override { fs::remove_all(dataFolder); }

  // The object is inactive while its collider is filled in, so it comes alive with its final
  // shape, size and body kind. It has no RunnerMarker; SetUp adds one to the runner only.
  SceneObject& Body(const std::string& name, float x) {
    SceneObject& object = scene.CreateObject(name);
    object.transform.SetPosition({x, 1.5f, 0});
    object.SetActive(false);
    auto* c = object.AddComponent<Collider>();
    c->shape = ColliderShape::Box;
    c->size = {0.4f, 0.8f};
    c->bodyKind = BodyKind::Moved;
    object.SetActive(true);
    return object;
  }
  // Overwrites the position of each trigger: index 0 goes to x = 2, index 1 to x = 4, at half the
  // clearance of 3. A test that needs other places must fill in PatternData itself.
  BlockPattern& Pattern(const std::string& name, std::vector<TriggerData> triggers) {
    PatternData data = Gaps(name, std::vector<float>(10, 3.0f));
    for (std::size_t i = 0; i < triggers.size(); ++i)
      triggers[i].position = {2.0f * float(i + 1), 1.5f};
    data.triggers = triggers;
    return Instance(data);
  }
  template <typename T>
  T* Trigger(BlockPattern& p, int index) {
    // Two children of the pattern come before its triggers, so trigger 0 is child 2. A change in
    // the order the builder adds children breaks this lookup.
    return p.Object().transform.Children()[std::size_t(2 + index)]->Owner().GetComponent<T>();
  }
  // The frame after the move lets physics report the new contacts; without it the triggers would
  // not have seen the runner yet.
  void RunTo(SceneObject& body, float x) {
    body.transform.SetPosition({x, 1.5f, 0});
    Frame();
  }
  // Moves the runner out first, so the respawned pattern does not start with it inside a trigger.
  // The name is cut at the bracket to get the template's name back, and since that template
  // exists, the empty gaps are not built. Getting the same address shows that the old object was
  // reused.
  void Repool(BlockPattern& p) {
    RunTo(*runner, -5.0f);
    pool->AddObjectToPool(&p.Object());
    ASSERT_EQ(&Instance(Gaps(p.Object().Name().substr(0, p.Object().Name().find('(')), {})), &p);
  }
  static TriggerData Kind(TriggerKind kind) {
    TriggerData t;
    t.kind = kind;
    return t;
  }

  fs::path dataFolder;
  InputManager* input = nullptr;
  GameManager* director = nullptr;
  SceneObject* runner = nullptr;
};

TEST_F(TriggerTest, StartLineBeginsTheRunOncePerPass) {
  BlockPattern& p = Pattern("start", {Kind(TriggerKind::Start)});
  director->currentGameState = GameState::Starting;
  RunTo(*runner, 2.0f);
  EXPECT_EQ(director->CurrentGameState(), GameState::InGame);
  // Put back by hand, so that a second firing in the same pass would show as InGame.
  director->currentGameState = GameState::Starting;
  RunTo(*runner, 0.0f);  // back out and in again in the same pass
  RunTo(*runner, 2.0f);
  EXPECT_EQ(director->CurrentGameState(), GameState::Starting);
  Repool(p);
  RunTo(*runner, 2.0f);
  EXPECT_EQ(director->CurrentGameState(), GameState::InGame);
}

TEST_F(TriggerTest, OnlyTheRunnerSetsTriggersOff) {
  BlockPattern& p = Pattern("menu", {Kind(TriggerKind::Menu)});
  SceneObject& stranger = Body("Debris", -8.0f);
  RunTo(stranger, 2.0f);
  EXPECT_FALSE(Trigger<MenuTrigger>(p, 0)->DidStart());
  // Has no RunnerMarker either, yet being on the runner layer is enough to set the trigger off.
  SceneObject& onLayer = Body("Sensor", -8.0f);
  onLayer.layer = GlobalSettings::layer_runner;
  RunTo(onLayer, 2.0f);
  EXPECT_TRUE(Trigger<MenuTrigger>(p, 0)->DidStart());
  EXPECT_EQ(director->CurrentGameState(), GameState::InMenu);
}

TEST_F(TriggerTest, PostgameExitPaysOutOncePerPassAndTheEntranceNever) {
  TriggerData entrance = Kind(TriggerKind::Postgame);
  TriggerData exit = Kind(TriggerKind::Postgame);
  exit.entrance = false;
  PatternData data = Gaps("BlockPattern_SpecialPostGame", std::vector<float>(10, 3.0f));
  entrance.position = {2, 1.5f};
  exit.position = {4, 1.5f};
  data.triggers = {entrance, exit};
  // The cast succeeds only if the builder gave this pattern the postgame class; the assertion ends
  // the test before a null pointer is used.
  auto* postgame = dynamic_cast<BlockPattern_Postgame*>(&Instance(data));
  ASSERT_NE(postgame, nullptr);
  RunTo(*runner, 2.0f);
  EXPECT_EQ(postgame->ExitCount(), 0);
  RunTo(*runner, 4.0f);
  // Stepping back and forward over the exit must leave the count at 1.
  RunTo(*runner, 3.0f);
  RunTo(*runner, 4.0f);
  EXPECT_EQ(postgame->ExitCount(), 1);
}

TEST_F(TriggerTest, TutorialPromptOpensOnEntryAndAnswersOnlyTheAskedSide) {
  TriggerData prompt = Kind(TriggerKind::Tutorial);
  prompt.buttonType = int(buttonType::decelerate);
  BlockPattern& p = Pattern("tutorial", {prompt});
  TutorialTrigger* t = Trigger<TutorialTrigger>(p, 0);
  input->ButtonPressed(buttonType::decelerate);  // before the prompt: ignored
  EXPECT_FALSE(t->WasPressed());
  RunTo(*runner, 2.0f);
  EXPECT_TRUE(t->CanPress());
  // Entering opens both sides, although the prompt counts only the press it asks for, as the
  // accelerate press below shows.
  EXPECT_TRUE(input->tutorialCanAccelerate);
  EXPECT_TRUE(input->tutorialCanDecelerate);
  input->ButtonPressed(buttonType::accelerate);
  EXPECT_FALSE(t->WasPressed());
  input->ButtonPressed(buttonType::decelerate);
  EXPECT_TRUE(t->WasPressed());
  Repool(p);
  EXPECT_FALSE(t->CanPress());
}

TEST_F(TriggerTest, LastTutorialTriggerRecordsTheTutorialAndHandsTheRunBack) {
  TriggerData speed = Kind(TriggerKind::Tutorial);
  speed.isButtonTrigger = false;
  TriggerData last = speed;
  last.isLastTrigger = true;
  Pattern("tutorial-end", {speed, last});
  // Switched on by hand, so that the last check can see the final trigger switch both off.
  input->tutorialCanAccelerate = input->tutorialCanDecelerate = true;
  director->currentGameState = GameState::Starting;  // a first run has begun
  RunTo(*runner, 2.0f);
  EXPECT_EQ(director->CurrentGameState(), GameState::Tutorial);
  RunTo(*runner, 4.0f);
  EXPECT_EQ(director->CurrentGameState(), GameState::Starting);
  EXPECT_TRUE(director->currentPlayerSave.playedTutorial);
  EXPECT_FALSE(input->tutorialCanAccelerate || input->tutorialCanDecelerate);
}

TEST_F(TriggerTest, SmashTriggerIsSpentBySmashInsideOrByLeaving) {
  TriggerData stay = Kind(TriggerKind::Smash);
  stay.onStay = true;
  BlockPattern& p = Pattern("smash", {stay, stay});
  SmashTrigger* first = Trigger<SmashTrigger>(p, 0);
  SmashTrigger* second = Trigger<SmashTrigger>(p, 1);
  RunTo(*runner, 2.0f);
  EXPECT_TRUE(first->RunnerInTrigger());
  EXPECT_TRUE(director->InLandmark());
  EXPECT_FALSE(first->DidSmash());
  // Raised through the shared event, not by the runner, so each smash trigger hears it and has to
  // decide by whether the runner is inside.
  GameManager::OnSmash.Raise();  // a smash from elsewhere while inside spends it
  EXPECT_TRUE(first->DidSmash());
  EXPECT_FALSE(second->DidSmash());  // the runner is not inside the second
  RunTo(*runner, 4.0f);
  // The second trigger at x = 4 may keep InLandmark true, so only both conditions together are
  // ruled out.
  EXPECT_FALSE(director->InLandmark() && first->RunnerInTrigger());
  RunTo(*runner, 8.0f);
  EXPECT_TRUE(second->DidSmash());  // left without a smash: spent until the next pass
  Repool(p);
  EXPECT_FALSE(second->DidSmash());
}

}  // namespace
}  // namespace quobble
