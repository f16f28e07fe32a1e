#pragma once
// A footstep effect of the runner: on each step event of its foot (`myEvent`)
// it spawns `vfxTemplate` on the ground under itself, at most once per
// 0.1 s of game time. The trail manager enables it and sets the template.
//
// While enabled it listens to the runner animation's footstep events
// (RunnerAnimationLogic::onSkeletonAnimationEvent).

#include "core/SingleInstance.h"
#include "runner/RunnerAnimationLogic.h"

namespace quobble {

class ParticleLogic_Step : public Component {
 public:
  static constexpr int leftStep = 0;           // skeletonEvent of the left foot
  static constexpr int rightStep = 1;          // of the right foot
  static constexpr float kMinInterval = 0.1f;  // s, scaled

  const ObjectTemplate* vfxTemplate = nullptr;
  int myEvent = leftStep;
  float lastSpawnTime = 0.0f;  // s, game time of the last spawn

  void animationEvent(int sEvent);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStep(skeletonEvent sEvent) { animationEvent(int(sEvent)); }
};

}  // namespace quobble
