#include "runner/RunnerDeathAnimationLogic.h"

#include "platform/Scene.h"

namespace quobble {

void RunnerDeathAnimationLogic::SetAnimation(SurfaceType sType) {
  for (const DeathAnimation& entry : deathAnimations) {
    if (entry.surfaceType != sType) continue;
    trackAnimation = entry.animation;
    trackStartTime = GetTime().time;
    return;
  }
}

}  // namespace quobble
