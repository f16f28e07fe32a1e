/*
 * Filters collider events down to the runner's and passes them to the hooks that subclasses
 * override.
 */
#include "terrain/RunnerTrigger.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "terrain/RunnerMarker.h"

namespace quobble {

bool RunnerTrigger::IsRunner(const Collider& other) const {
  const SceneObject& object = other.Object();
  // The >= 0 test keeps an object on layer -1 from matching a switched-off runnerLayer.
  return object.GetComponent<RunnerMarker>() != nullptr ||
         (runnerLayer >= 0 && object.layer == runnerLayer);
}

void RunnerTrigger::OnTriggerEnter(Collider& other) {
  if (IsRunner(other)) OnRunnerEnter();
}

void RunnerTrigger::OnTriggerExit(Collider& other) {
  if (IsRunner(other)) OnRunnerExit();
}

}  // namespace quobble
