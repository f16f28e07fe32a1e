#include "platform/anim/SkeletonAnimation.h"

#include "platform/Log.h"
#include "platform/Scene.h"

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
}

const Animation* SkeletonAnimation::FindAnimation(const std::string& name) const {
  return skeletonData ? skeletonData->FindAnimation(name) : nullptr;
}

void SkeletonAnimation::SetSkin(const Skin* skin) {
  if (!skeleton) return;
  skeleton->SetSkin(skin);
  skeleton->SetSlotsToSetupPose();
}

void SkeletonAnimation::ApplyNow() {
  if (!skeleton) return;
  skeleton->SetToSetupPose();
  state.Apply(*skeleton);
  skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::Update() {
  if (!skeleton) return;
  state.Update(GetTime().deltaTime);
  ApplyNow();
}

}  // namespace quobble
