/*
 * Maps a heart count onto the row of slots: OnCreate collects them and hands out the sprites, Init
 * switches on as many as the maximum, and SetHearts or UpdateHearts then fills or empties each
 * one.
 */
#include "ui/UIHeartDisplay.h"

#include "core/GameManager.h"
#include "platform/ui/UIImage.h"
#include "ui/UIHeartLogic.h"

namespace quobble {

void UIHeartDisplay::OnCreate() {
  slots.clear();
  for (Transform* child : GetTransform().Children())
    if (UIHeartLogic* slot = child->Owner().GetComponent<UIHeartLogic>()) {
      slots.push_back(slot);
      if (slot->foreImage) slot->foreImage->sprite = foreImage;
      if (slot->backImage) slot->backImage->sprite = backImage;
    }
}

int UIHeartDisplay::MaxHearts() const {
  const GameManager* director = GameManager::Instance();
  return director ? director->MaxHeartCount() : 3;
}

void UIHeartDisplay::Init() {
  const int m = MaxHearts();
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->Object().SetActive(int(i) < m);
}

void UIHeartDisplay::SetHearts(int count) {
  const int m = MaxHearts();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Slot i is full once count reaches m - i. With m = 3 and count = 2, slot 0 needs 3 and
    // empties, while slots 1 and 2 need 2 and 1 and stay full.
    if (count < m - int(i))
      slots[i]->hideHeart();
    else
      slots[i]->showHeart();
  }
}

void UIHeartDisplay::UpdateHearts(int count) {
  const int m = MaxHearts();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (count < m - int(i))
      slots[i]->loseHeart();
    else
      slots[i]->gainHeart();
  }
}

void UIHeartDisplay::Hide() {
  for (UIHeartLogic* slot : slots) slot->Object().SetActive(false);
}

}  // namespace quobble
