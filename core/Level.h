#pragma once
// The scene root under which spawned runners, sensors, pick-ups, effects and
// death animations are placed. It has no data of its own.

#include "core/SingleInstance.h"

namespace quobble {

class Level : public SingleInstance<Level> {
 public:
  // The transform to parent spawned objects to, or none without a Level.
  static Transform* Root() {
    Level* level = Instance();
    return level ? &level->GetTransform() : nullptr;
  }
};

}  // namespace quobble
