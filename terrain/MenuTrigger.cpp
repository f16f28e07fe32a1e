#include "terrain/MenuTrigger.h"

namespace quobble {

void MenuTrigger::Fire() {}

}  // namespace quobble
