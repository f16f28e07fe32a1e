#pragma once
// Marks an object as the runner for the pattern triggers. A trigger reacts to
// a collider whose object carries this marker, or whose object is on the
// trigger's runnerLayer (GlobalSettings::layer_runner unless set otherwise).
// The runner's template adds the marker to the object that carries its body
// collider.

#include "platform/Component.h"

namespace quobble {

class RunnerMarker : public Component {};

}  // namespace quobble
