/*
 * Picks a death animation by surface type and starts it, without looping, on a skeleton found
 * among the object's children, which can first take over the runner's skin.
 */
#include "runner/RunnerDeathAnimationLogic.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "runner/RunnerAnimationLogic.h"

namespace quobble {

void RunnerDeathAnimationLogic::OnCreate() {
  // A skeleton assigned beforehand is kept; the search fills an empty pointer.
  if (!myAnimation) myAnimation = Object().GetComponentInChildren<SkeletonAnimation>(true);
}

void RunnerDeathAnimationLogic::SetAnimation(SurfaceType sType) {
  for (const DeathAnimation& entry : deathAnimations) {
    if (entry.surfaceType != sType) continue;
    trackAnimation = entry.animation;
    trackStartTime = GetTime().time;
    // Name and start time are stored before this check, so both getters report the choice even
    // when no skeleton can play it.
    if (!myAnimation) return;
    const Animation* animation = myAnimation->FindAnimation(entry.animation);
    if (!animation) {
      Log::Warning("The death skeleton has no animation \"" + entry.animation + "\"");
      return;
    }
    myAnimation->State().SetAnimation(0, animation, false);
    myAnimation->ApplyNow();
    return;
  }
}

void RunnerDeathAnimationLogic::WearSkinOf(const RunnerAnimationLogic& runner) {
  if (!myAnimation || !runner.myAnimation || !runner.myAnimation->Valid()) return;
  myAnimation->SetSkin(runner.myAnimation->GetSkeleton().GetSkin());
}

}  // namespace quobble
