#include "terrain/StartTrigger.h"

namespace quobble {

void StartTrigger::Fire() {}

}  // namespace quobble
