#pragma once
// One posed instance of a SkeletonData: the bones' current local transforms
// and their world transforms, the slots' colours and attachments, the draw
// order and the skin. Sizes are fixed by the data, so posing and updating
// never allocate.

#include <vector>

#include "platform/Math.h"
#include "platform/anim/SkeletonData.h"

namespace quobble {

struct Bone {
  // Local transform, relative to the parent bone (degrees, world units).
  float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
  // World transform: world = (a b; c d) * local + (worldX, worldY), in the
  // skeleton's space (its object's local space).
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, worldX = 0.0f, worldY = 0.0f;

  Vec2 ToWorld(Vec2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
  // The bone's own angle in the skeleton's space, degrees.
  float WorldRotation() const;
};

struct Slot {
  Color color{};
  const Attachment* attachment = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(const SkeletonData& data);

  const SkeletonData& Data() const { return *data; }
  std::vector<Bone>& Bones() { return bones; }
  const std::vector<Bone>& Bones() const { return bones; }
  std::vector<Slot>& Slots() { return slots; }
  const std::vector<Slot>& Slots() const { return slots; }
  // Slot indices, back to front.
  std::vector<int>& DrawOrder() { return drawOrder; }
  const std::vector<int>& DrawOrder() const { return drawOrder; }

  // The skin whose attachments the slots show; null shows the first skin of
  // the data. Does not change the slots (SetSlotsToSetupPose does).
  void SetSkin(const Skin* skin);
  const Skin* GetSkin() const { return skin; }
  // The attachment `name` of a slot in the current skin, or null.
  const Attachment* GetAttachment(int slot, const std::string& name) const;

  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
  }
  // Parents before children (the data lists bones that way).
  void UpdateWorldTransform();

  Color color{};  // tints every slot

 private:
  const SkeletonData* data;
  const Skin* skin = nullptr;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<int> drawOrder;
  std::vector<const Attachment*> setupAttachments;  // per slot, in the current skin
};

}  // namespace quobble
