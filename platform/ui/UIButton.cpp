#include "platform/ui/UIButton.h"

#include <algorithm>

namespace quobble {

bool UIButton::HeldBy(int pointer) const {
  return std::find(holders.begin(), holders.end(), pointer) != holders.end();
}

void UIButton::PointerDown(int pointer) {
  if (HeldBy(pointer)) return;
  holders.push_back(pointer);
  onPointerDown.Raise(pointer);
}

void UIButton::PointerExit(int pointer) {
  if (HeldBy(pointer)) onPointerExit.Raise(pointer);
}

void UIButton::PointerUp(int pointer, bool over) {
  const auto it = std::find(holders.begin(), holders.end(), pointer);
  if (it == holders.end()) return;
  holders.erase(it);
  onPointerUp.Raise(pointer);
  if (over && interactable) onClick.Raise();
}

// A button switched off lets go of its pointers: the up arrives now, no click.
void UIButton::OnDisable() {
  while (!holders.empty()) {
    const int pointer = holders.back();
    holders.pop_back();
    onPointerUp.Raise(pointer);
  }
}

}  // namespace quobble
