#include "platform/Haptics.h"

#include <cassert>

namespace quobble {

void Haptics::Vibrate(const Vibration& vibration) {
  assert(vibration.count > 0 && vibration.count <= Vibration::kMaxSteps);
  ++count;
  if (output) output->Play(vibration);
}

void Haptics::Advance(float seconds) {
  if (output) output->Advance(seconds);
}

}  // namespace quobble
