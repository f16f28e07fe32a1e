#pragma once
// The row of heart slots of the HUD (its children, in sibling order; at least
// as many as the largest heart count M = GameManager::MaxHeartCount()). The
// full hearts are the last `count` of the first M slots: the first slot
// empties first.

#include <string>
#include <vector>

#include "core/SingleInstance.h"

namespace quobble {

class UIHeartLogic;

class UIHeartDisplay : public SingleInstance<UIHeartDisplay> {
 public:
  std::string foreImage = "heart_full";  // sprite of a full heart
  std::string backImage = "heart_empty";

  void Init();
  void SetHearts(int count);
  void UpdateHearts(int count);
  void Hide();
  const std::vector<UIHeartLogic*>& Slots() const { return slots; }

  void OnCreate() override;

 private:
  int MaxHearts() const;
  std::vector<UIHeartLogic*> slots;
};

}  // namespace quobble
