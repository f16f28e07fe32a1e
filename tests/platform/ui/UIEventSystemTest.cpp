// Pointers and keys reaching the buttons: a press belongs to the button it
// started on, fingers are told apart by their ids, the topmost button wins,
// and a press on no button is reported.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"

namespace quobble {
namespace {

// Plays chosen pointers and keys into a scene frame by frame and compares the events that come out
// with an expected list. Handlers on the buttons and on the event system write to one shared
// journal, so a test checks the order of events across buttons as well as their content. A step
// replaces the whole list of pointers and then runs a frame, so a finger is lifted by leaving it
// out of the next step.
class UIEventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.screen = Screen::Whole(2436, 1125);  // canvas units are pixels
    events = scene.CreateObject("events").AddComponent<UIEventSystem>();
    events->onTapNothing.Subscribe(
        [this](int id) { journal.push_back("nothing " + std::to_string(id)); });
    canvas = scene.CreateObject("canvas").AddComponent<Canvas>();
  }
  // A button of 200×200 units with its lower left corner at (x, y), journaling its events.
  UIButton& Button(const std::string& name, float x, float y) {
    SceneObject& object = scene.CreateObject(name, &canvas->GetTransform());
    object.AddComponent<RectTransform>()->Anchor({0.0f, 0.0f}, {200.0f, 200.0f}, {x, y});
    UIButton* b = object.AddComponent<UIButton>();
    // The name is captured by value: the handlers run in later steps, when the caller's string is
    // gone.
    b->onPointerDown.Subscribe([this, name](int id) { Note(name, "down", id); });
    b->onPointerExit.Subscribe([this, name](int id) { Note(name, "exit", id); });
    b->onPointerUp.Subscribe([this, name](int id) { Note(name, "up", id); });
    b->onClick.Subscribe([this, name] { journal.push_back(name + " click"); });
    return *b;
  }
  void Note(const std::string& name, const char* what, int id) {
    journal.push_back(name + " " + what + " " + std::to_string(id));
  }
  void Step(std::vector<Pointer> pointers) {
    scene.input.SetPointers(pointers);
    scene.Frame(1.0f / 60.0f);
  }
  Scene scene;
  // Set in SetUp and borrowed from the scene's objects; the fixture does not delete them.
  UIEventSystem* events = nullptr;
  Canvas* canvas = nullptr;
  std::vector<std::string> journal;
};

TEST_F(UIEventSystemTest, APressStaysWithItsButtonAndClicksOnlyWhenReleasedOverIt) {
  Button("a", 0, 0);
  Button("b", 400, 0);
  // Button a covers 0 to 200 both ways and b covers 400 to 600 across, so x = 100 is on a and x =
  // 500 on b.
  Step({{1, {100, 100}, true}});
  Step({{1, {500, 100}, true}});  // slides onto b: still a's press
  // Lifted over b: a gets its up without a click, and b hears nothing of the whole gesture.
  Step({});
  Step({{1, {100, 100}, true}});
  Step({});
  EXPECT_EQ(journal, (std::vector<std::string>{"a down 1", "a exit 1", "a up 1", "a down 1",
                                               "a up 1", "a click"}));
}

TEST_F(UIEventSystemTest, TwoFingersHoldTwoButtonsAndAPressOnNothingIsReported) {
  UIButton& a = Button("a", 0, 0);
  UIButton& b = Button("b", 400, 0);
  Step({{1, {100, 100}, true}, {2, {500, 100}, true}});
  EXPECT_TRUE(a.HeldBy(1));
  EXPECT_TRUE(b.HeldBy(2));
  // Finger 2 is listed again, so b stays held and journals nothing new.
  Step({{2, {500, 100}, true}, {3, {1500, 900}, true}});  // finger 1 up, finger 3 on nothing
  EXPECT_FALSE(a.Held());
  EXPECT_TRUE(b.Held());
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a down 1", "b down 2", "a up 1", "a click", "nothing 3"}));
}

TEST_F(UIEventSystemTest, TheLastDrawnButtonWinsAndKeysPressTheirButtons) {
  Button("under", 0, 0);
  UIButton& over = Button("over", 100, 100);
  over.keys = {Key::Escape};
  // The squares overlap from 100 to 200 both ways, so this point lies on both buttons.
  Step({{0, {150, 150}, true}});
  Step({});
  // The key stays down until it is cleared, so press and release each need a frame of their own,
  // without pointers.
  scene.input.SetKey(Key::Escape, true);
  Step({});
  scene.input.SetKey(Key::Escape, false);
  Step({});
  const int esc = UIEventSystem::KeyPointer(Key::Escape);
  EXPECT_EQ(journal, (std::vector<std::string>{"over down 0", "over up 0", "over click",
                                               "over down " + std::to_string(esc),
                                               "over up " + std::to_string(esc), "over click"}));
}

TEST_F(UIEventSystemTest, AButtonSwitchedOffLetsGoWithoutAClickAndAHiddenCanvasIsNotHit) {
  UIButton& a = Button("a", 0, 0);
  Step({{1, {100, 100}, true}});
  a.Object().SetActive(false);
  Step({});
  a.Object().SetActive(true);
  SceneObject& hidden = scene.CreateObject("hidden", &canvas->GetTransform());
  hidden.AddComponent<RectTransform>()->Stretch();
  hidden.AddComponent<Canvas>()->SetEnabled(false);
  SceneObject& inside = scene.CreateObject("inside", &hidden.transform);
  inside.AddComponent<RectTransform>()->Stretch();
  inside.AddComponent<UIButton>();
  // Outside a's square but on the stretched button inside, which would take the press if its
  // canvas were enabled.
  Step({{2, {1500, 900}, true}});
  EXPECT_EQ(journal, (std::vector<std::string>{"a down 1", "a up 1", "nothing 2"}));
}

}  // namespace
}  // namespace quobble
