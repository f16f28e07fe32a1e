#include "platform/ui/UIButton.h"

#include <iterator>

namespace quobble {

bool UIButton::HeldBy(int pointer) const { return holders.count(pointer) > 0; }

void UIButton::PointerDown(int pointer) {
  if (!holders.insert(pointer).second) return;
  onPointerDown.Raise(pointer);
}

void UIButton::PointerExit(int pointer) {
  if (HeldBy(pointer)) onPointerExit.Raise(pointer);
}

void UIButton::PointerUp(int pointer, bool over) {
  if (holders.erase(pointer) == 0) return;
  onPointerUp.Raise(pointer);
  if (over && interactable) onClick.Raise();
}

// A button switched off lets go of its pointers: the up arrives now, no click.
void UIButton::OnDisable() {
  while (!holders.empty()) {
    const int pointer = *holders.rbegin();
    holders.erase(std::prev(holders.end()));
    onPointerUp.Raise(pointer);
  }
}

}  // namespace quobble
