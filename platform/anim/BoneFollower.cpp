/*
 * Copies a bone's position, and optionally its angle, onto the object, keeping the object's own z
 * and repeating the lookup by name until the bone is found.
 */
#include "platform/anim/BoneFollower.h"

#include "platform/SceneObject.h"
#include "platform/anim/SkeletonAnimation.h"

namespace quobble {

void BoneFollower::LateUpdate() {
  if (!skeleton || !skeleton->Valid()) return;
  if (bone < 0) bone = skeleton->Data()->FindBone(boneName);
  if (bone < 0) return;
  const Bone& b = skeleton->GetSkeleton().Bones()[std::size_t(bone)];
  Transform& t = GetTransform();
  t.SetLocalPosition({b.worldX, b.worldY, t.LocalPosition().z});
  if (followRotation) t.SetLocalRotation(b.WorldRotation());
}

}  // namespace quobble
