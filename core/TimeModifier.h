#pragma once
// One entry of the time manager's modifier lists. Modifiers are compared by
// identity: the owner keeps the object and removes exactly that one.

namespace quobble {

enum class modifierType { multiplicative = 0, additive = 1, fixedvalue = 2 };

class TimeModifier {
 public:
  TimeModifier(modifierType mt, float val) : myModifierType(mt), value(val) {}
  TimeModifier(const TimeModifier&) = delete;
  TimeModifier& operator=(const TimeModifier&) = delete;

  modifierType myModifierType = modifierType::multiplicative;
  // additive: added to the scale; multiplicative: fraction of the base added;
  // fixedvalue: the scale itself.
  float value = 0.0f;
};

}  // namespace quobble
