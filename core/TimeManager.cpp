#include "core/TimeManager.h"

#include <algorithm>
#include <cassert>

#include "platform/Time.h"

namespace quobble {

std::vector<TimeModifier*>& TimeManager::ListOf(modifierType type) {
  switch (type) {
    case modifierType::additive: return additiveList;
    case modifierType::fixedvalue: return fixedList;
    case modifierType::multiplicative: break;
  }
  return multiplicativeList;
}

void TimeManager::AddTimeModifier(TimeModifier* tm) {
  assert(tm && "AddTimeModifier needs a modifier");
  std::vector<TimeModifier*>& list = ListOf(tm->myModifierType);
  if (std::find(list.begin(), list.end(), tm) == list.end()) list.push_back(tm);
  RecalculateTime();
}

void TimeManager::RemoveTimeModifier(TimeModifier* tm) {
  assert(tm && "RemoveTimeModifier needs a modifier");
  std::vector<TimeModifier*>& list = ListOf(tm->myModifierType);
  list.erase(std::remove(list.begin(), list.end(), tm), list.end());
  RecalculateTime();
}

void TimeManager::RecalculateTime() {
  float s = baseTimeScale;
  for (const TimeModifier* m : additiveList) s += m->value;
  // A multiplicative modifier adds a fraction of the base: 0.2 twice gives 1.4.
  for (const TimeModifier* m : multiplicativeList) s += baseTimeScale * m->value;
  for (const TimeModifier* m : fixedList) s = m->value;
  currentTimeScale = s;
  GetTime().timeScale = s;
}

void TimeManager::Reserve(std::size_t count) {
  // The pause modifier may join any of the lists' neighbours: one more of each.
  for (std::vector<TimeModifier*>* list : {&additiveList, &multiplicativeList, &fixedList})
    list->reserve(count + 1);
}

void TimeManager::OnCreate() { RecalculateTime(); }

}  // namespace quobble
