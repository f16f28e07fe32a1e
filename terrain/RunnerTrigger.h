#pragma once
// Base of the pattern triggers: a trigger area that turns the runner's
// entering and leaving into OnRunnerEnter / OnRunnerExit; meetings with any
// other collider are ignored. See RunnerMarker for how the runner is known.

#include "core/GlobalSettings.h"
#include "platform/Component.h"

namespace quobble {

class RunnerTrigger : public Component {
 public:
  int runnerLayer = GlobalSettings::layer_runner;  // -1: only the marker counts

  bool IsRunner(const Collider& other) const;
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;

 protected:
  virtual void OnRunnerEnter() {}
  virtual void OnRunnerExit() {}
};

}  // namespace quobble
