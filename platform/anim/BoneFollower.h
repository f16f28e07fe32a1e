#pragma once
// Keeps its object on a bone of a skeleton: the object is a child of the
// skeleton's object and takes the bone's position and angle in skeleton space
// every LateUpdate, so effects and trail lines attached to it move with that
// body part.

#include <string>

#include "platform/Component.h"

namespace quobble {

class SkeletonAnimation;

class BoneFollower : public Component {
 public:
  SkeletonAnimation* skeleton = nullptr;  // the parent object's skeleton
  std::string boneName;
  bool followRotation = false;

  void LateUpdate() override;

 private:
  int bone = -1;  // resolved on first use
};

}  // namespace quobble
