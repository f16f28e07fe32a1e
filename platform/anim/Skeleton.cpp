/*
 * Turns setup data into a pose and the pose into bone matrices. Changes to local transforms reach
 * the matrices only through UpdateWorldTransform. The data and skin are held by pointer and must
 * outlive the skeleton.
 */
#include "platform/anim/Skeleton.h"

#include <cmath>

namespace quobble {

// (a, c) is where the bone's x axis points, parents included; a = 0, c = 1 gives 90 degrees.
float Bone::WorldRotation() const { return std::atan2(c, a) / kDegToRad; }

Skeleton::Skeleton(const SkeletonData& skeletonData)
    : data(&skeletonData),
      bones(skeletonData.bones.size()),
      slots(skeletonData.slots.size()),
      drawOrder(skeletonData.slots.size()),
      setupAttachments(skeletonData.slots.size(), nullptr) {
  // The skin comes first because the setup pose copies the attachments it resolves.
  SetSkin(nullptr);
  SetToSetupPose();
  UpdateWorldTransform();
}

void Skeleton::SetSkin(const Skin* newSkin) {
  skin = newSkin ? newSkin : (data->skins.empty() ? nullptr : &data->skins.front());
  // Names are looked up once per skin, so resetting the slots only copies pointers.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string& name = data->slots[i].attachment;
    setupAttachments[i] = name.empty() ? nullptr : GetAttachment(int(i), name);
  }
}

const Attachment* Skeleton::GetAttachment(int slot, const std::string& name) const {
  return skin ? skin->Find(slot, name) : nullptr;
}

void Skeleton::SetBonesToSetupPose() {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BoneData& setup = data->bones[i];
    Bone& bone = bones[i];
    bone.x = setup.x;
    bone.y = setup.y;
    bone.rotation = setup.rotation;
    bone.scaleX = setup.scaleX;
    bone.scaleY = setup.scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].color = data->slots[i].color;
    slots[i].attachment = setupAttachments[i];
    drawOrder[i] = int(i);
  }
}

void Skeleton::UpdateWorldTransform() {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    Bone& bone = bones[i];
    const float cr = std::cos(bone.rotation * kDegToRad);
    const float sr = std::sin(bone.rotation * kDegToRad);
    // Local matrix: rotation times scale.
    const float la = cr * bone.scaleX, lb = -sr * bone.scaleY;
    const float lc = sr * bone.scaleX, ld = cr * bone.scaleY;
    const int parent = data->bones[i].parent;
    if (parent < 0) {
      bone.a = la;
      bone.b = lb;
      bone.c = lc;
      bone.d = ld;
      bone.worldX = bone.x;
      bone.worldY = bone.y;
      continue;
    }
    const Bone& p = bones[std::size_t(parent)];
    bone.a = p.a * la + p.b * lc;
    bone.b = p.a * lb + p.b * ld;
    bone.c = p.c * la + p.d * lc;
    bone.d = p.c * lb + p.d * ld;
    // The parent's matrix carries the local offset: under a parent at (2, 0) turned 90 degrees, a
    // child at (1, 0) lands at (2, 1).
    bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
    bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
  }
}

}  // namespace quobble
