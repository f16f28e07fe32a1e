#pragma once
// A pressable element. A press that starts on the button belongs to it until
// the pointer is released, wherever the pointer goes meanwhile:
//   down(id)  a pointer (or a bound key) went down on it;
//   exit(id)  that pointer left its rectangle (once per press);
//   up(id)    that pointer was released;
//   click()   ... over the button (or the bound key was released).
// Pointer ids: the mouse 0, touches from 1, keys negative. Several pointers
// may hold one button at once; Held() is true while any does.

#include <set>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Input.h"

namespace quobble {

class UIGraphic;

class UIButton : public Component {
 public:
  bool interactable = true;
  UIGraphic* targetGraphic = nullptr;  // the picture the dump reports; may be none
  std::vector<Key> keys;               // keys that press it like a pointer

  Event<int> onPointerDown;
  Event<int> onPointerExit;
  Event<int> onPointerUp;
  Event<> onClick;

  bool Held() const { return !holders.empty(); }
  bool HeldBy(int pointer) const;

  // Called by the event system.
  void PointerDown(int pointer);
  void PointerExit(int pointer);
  void PointerUp(int pointer, bool over);

  void OnDisable() override;

 private:
  std::set<int> holders;  // pointers whose press began here (any number, each found in log time)
};

}  // namespace quobble
