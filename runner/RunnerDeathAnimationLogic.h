#pragma once
// The death animation object: spawned out of sight at a fatal smash, placed on
// the death block when the blocks reopen, and played with the animation that
// fits the block's surface.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "terrain/SurfaceType.h"

namespace quobble {

class RunnerAnimationLogic;
class SkeletonAnimation;

struct DeathAnimation {
  std::string animation;  // name of an animation of the death skeleton
  SurfaceType surfaceType = SurfaceType::flat;
};

class RunnerDeathAnimationLogic : public Component {
 public:
  std::vector<DeathAnimation> deathAnimations;  // one per surface type, searched in order
  SkeletonAnimation* myAnimation = nullptr;     // plays the chosen animation
  Vec3 offset;  // from the death block's centre point to where the animation stands

  // Plays the first entry for sType once on track 0; without an entry track 0
  // keeps what it played.
  void SetAnimation(SurfaceType sType);
  // Shows the skin the runner's skeleton wears.
  void WearSkinOf(const RunnerAnimationLogic& runner);
  // What track 0 plays (empty before the first SetAnimation), and since when.
  const std::string& TrackAnimation() const { return trackAnimation; }
  float TrackStartTime() const { return trackStartTime; }

  void OnCreate() override;

 private:
  std::string trackAnimation;
  float trackStartTime = 0.0f;  // s, scaled
};

}  // namespace quobble
