#pragma once
// A skeleton on a scene object: poses it every frame from its animation state
// and draws it (skeleton space is the object's local space, feet at the
// origin). The data is shared by every object showing the same skeleton.
//
// Every Update: the state advances by the frame's scaled time (times the
// state's timeScale), the skeleton is reset to its setup pose, the tracks are
// applied and the world transforms updated. Nothing here allocates after the
// first frames.

#include <memory>
#include <optional>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class SkeletonAnimation : public RendererComponent {
 public:
  // Set before the object is first enabled; the skeleton is built from it then.
  std::shared_ptr<const SkeletonData> skeletonData;
  // The skin shown at creation (by name; the first skin when empty or unknown).
  std::string initialSkin;

  bool Valid() const { return skeleton.has_value(); }
  Skeleton& GetSkeleton() { return *skeleton; }
  const Skeleton& GetSkeleton() const { return *skeleton; }
  AnimationState& State() { return state; }
  const AnimationState& State() const { return state; }
  const SkeletonData* Data() const { return skeletonData.get(); }
  // The named animation of the data, or null.
  const Animation* FindAnimation(const std::string& name) const;

  // Puts a skin on and resets the slots to the setup pose.
  void SetSkin(const Skin* skin);
  // Poses the skeleton from the state now, without advancing time.
  void ApplyNow();

  void OnCreate() override;
  void Update() override;
  std::optional<DrawBox> Bounds(const DrawTransform& local) const override;
  void Emit(DrawContext& context) const override;

 private:
  std::optional<Skeleton> skeleton;
  AnimationState state;
};

}  // namespace quobble
