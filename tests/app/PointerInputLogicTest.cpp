#include <gtest/gtest.h>

#include <vector>

#include "app/PointerInputLogic.h"
#include "app/SceneAssembly.h"
#include "core/GameManager.h"
#include "core/InputManager.h"
#include "tests/scenarios/TestGame.h"

namespace quobble {
namespace {

constexpr float kFrame = 1.0f / 60.0f;  // s

Pointer At(int id, float x) { return {id, {x, 100.0f}, true}; }

TEST(PointerInputLogicTest, HeldHalvesRaiseOneEventPerSidePerFrame) {
  Scene scene;
  scene.screen = Screen::Whole(1000, 500);
  scene.CreateObject("Input").AddComponent<InputManager>();
  scene.CreateObject("Pointers").AddComponent<PointerInputLogic>();
  std::vector<buttonType> seen;
  int token = 0;
  InputManager::OnButtonPressed.Subscribe([&](buttonType bt) { seen.push_back(bt); }, &token);
  const struct {
    std::vector<Pointer> pointers;
    std::vector<buttonType> expected;
  } cases[] = {
      {{}, {}},
      {{At(0, 100.0f)}, {buttonType::decelerate}},
      {{At(1, 900.0f), At(2, 600.0f)}, {buttonType::accelerate}},
      {{At(1, 900.0f), At(2, 499.0f)}, {buttonType::decelerate, buttonType::accelerate}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointers.size());
    seen.clear();
    scene.input.SetPointers(c.pointers);
    scene.Frame(kFrame);
    EXPECT_EQ(seen, c.expected);
  }
  InputManager::OnButtonPressed.Unsubscribe(&token);
}

TEST(PointerInputLogicTest, ATapInTheMenuStartsARunOnce) {
  Scene scene;
  RunSummary summary;
  Options options;
  BuildTestGame(scene, options, summary, "pointer_input_logic");
  for (int i = 0; i < 10; ++i) scene.Frame(kFrame);
  GameManager* director = GameManager::Instance();
  ASSERT_NE(director, nullptr);
  ASSERT_EQ(director->CurrentGameState(), GameState::InMenu);
  scene.input.SetPointers({At(0, 10.0f)});
  scene.Frame(kFrame);
  EXPECT_EQ(director->CurrentGameState(), GameState::Starting);
}

}  // namespace
}  // namespace quobble
