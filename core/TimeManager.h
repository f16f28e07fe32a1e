#pragma once
// Owns the scene's time scale: a base value changed by a stack of modifiers,
// recomputed whenever one is added or removed.
//
//   scale = base + sum(additive) + base * sum(multiplicative)
//   then each fixed-value modifier in list order replaces it (the last wins).
//
// Modifiers are held by pointer and compared by identity; their owner keeps
// them alive while they are in a list.

#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeModifier.h"

namespace quobble {

class TimeManager : public SingleInstance<TimeManager> {
 public:
  TimeManager() = default;

  float baseTimeScale = 1.0f;
  float CurrentTimeScale() const { return currentTimeScale; }

  // Adds `tm` to the list of its type unless it is there already; recomputes.
  void AddTimeModifier(TimeModifier* tm);
  // Removes `tm` from the list of its type (nothing if absent); recomputes.
  void RemoveTimeModifier(TimeModifier* tm);
  // Fixes the scale at 0 until ResumeTime; the other modifiers stay.
  void PauseTime() { AddTimeModifier(pauseMod.get()); }
  void ResumeTime() { RemoveTimeModifier(pauseMod.get()); }

  void RecalculateTime();
  // Room for `count` modifiers of each type, so adding them in play does not allocate.
  void Reserve(std::size_t count);

  void OnCreate() override;

 private:
  std::vector<TimeModifier*>& ListOf(modifierType type);

  float currentTimeScale = 1.0f;
  std::vector<TimeModifier*> additiveList;
  std::vector<TimeModifier*> multiplicativeList;
  std::vector<TimeModifier*> fixedList;
  std::unique_ptr<TimeModifier> pauseMod =
      std::make_unique<TimeModifier>(modifierType::fixedvalue, 0.0f);
};

}  // namespace quobble
