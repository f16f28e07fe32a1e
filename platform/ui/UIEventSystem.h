#pragma once
// Routes the pointers and keys to the buttons of every canvas, once per frame
// before the other components' updates that read them (create it early).
//
// - A pointer that goes down is offered to the topmost live button under it
//   (the one drawn last); that button owns the press until the pointer is
//   released, and hears of it leaving its rectangle. A press on no button
//   raises onTapNothing.
// - Each pointer is followed by its id, so several fingers press several
//   buttons (or one button twice) at once.
// - A key bound to buttons (UIButton::keys) presses and releases them as a
//   pointer would.

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/ui/UIScreen.h"

namespace quobble {

class Canvas;
class RectTransform;
class UIButton;

class UIEventSystem : public Component {
 public:
  Event<int> onTapNothing;  // pointer id

  void Update() override;
  void OnDisable() override;

  // The topmost live button whose rectangle holds the screen point (pixels,
  // origin bottom left), or none. Uses the last layout.
  UIButton* Hit(Vec2 point) const;
  UIScreen Screen() const;
  // The root canvases as last laid out.
  const std::vector<Canvas*>& Canvases() const { return canvases; }
  // Lays every canvas out for the current screen.
  void Layout();

  static int KeyPointer(Key key) { return -1 - int(key); }

 private:
  struct Press {
    int pointer;
    UIButton* button;           // none: the press began on no button
    const RectTransform* rect;  // the button's, found once at the press
    bool exited;
  };
  void RoutePointers(const Input& input);
  void RouteKeys(const Input& input);
  void Release(const Press& press, Vec2 at);
  bool Holds(const RectTransform* rect, Vec2 point) const;

  std::vector<Press> presses;
  // RoutePointers' working sets, kept between frames so that routing
  // allocates nothing once they have grown to the pointers held.
  std::unordered_map<int, const Pointer*> pointersNow;  // by id
  std::unordered_set<int> pressedNow;                   // ids with a press
  std::vector<Press> previousPresses;
  std::vector<Canvas*> canvases;
  std::array<bool, std::size_t(Key::Count)> keyWasHeld{};
};

}  // namespace quobble
