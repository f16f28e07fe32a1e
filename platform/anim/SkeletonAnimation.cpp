/*
 * Builds a skeleton from shared data and runs its frame: the state advances first, then the pose
 * is rebuilt for Bounds and Emit to read. Without data no skeleton exists, and the methods that
 * need one return early.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/anim/SkeletonDrawing.h"

namespace quobble {

void SkeletonAnimation::OnCreate() {
  if (!skeletonData) {
    Log::Error("Skeleton on " + Object().Name() + " has no skeleton data; it draws nothing");
    return;
  }
  skeleton.emplace(*skeletonData);
  skeleton->SetSkin(skeletonData->FindSkin(initialSkin));
  skeleton->SetToSetupPose();
  skeleton->UpdateWorldTransform();
  state.Prepare(*skeleton);
}

const Animation* SkeletonAnimation::FindAnimation(const std::string& name) const {
  return skeletonData ? skeletonData->FindAnimation(name) : nullptr;
}

void SkeletonAnimation::SetSkin(const Skin* skin) {
  if (!skeleton) return;
  skeleton->SetSkin(skin);
  // Slots still point at the old skin's attachments until this reset, which also restores their
  // colours and the draw order.
  skeleton->SetSlotsToSetupPose();
}

void SkeletonAnimation::ApplyNow() {
  if (!skeleton) return;
  // Bone keys are relative to the current pose, so without the reset each call would add its
  // offsets to the last result.
  skeleton->SetToSetupPose();
  state.Apply(*skeleton);
  skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::Update() {
  if (!skeleton) return;
  state.Update(GetTime().deltaTime);
  ApplyNow();
}

std::optional<DrawBox> SkeletonAnimation::Bounds(const DrawTransform& local) const {
  if (!skeleton) return DrawBox{local.origin, local.origin};
  return SkeletonDrawing::Bounds(*skeleton, local);
}

void SkeletonAnimation::Emit(DrawContext& context) const {
  if (!skeleton) return;
  SkeletonDrawing::Append(
      *skeleton, context.Local(), Color{},
      [&context](const std::string& sprite) -> const SpriteRegion& {
        return context.Sprite(sprite);
      },
      context.List());
}

}  // namespace quobble
