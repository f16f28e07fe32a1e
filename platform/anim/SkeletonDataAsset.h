#pragma once
// A loaded skeleton file kept in the scene, so that every object and manager
// showing that skeleton shares one copy of its data.

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/anim/SkeletonData.h"

namespace quobble {

class SkeletonDataAsset : public Component {
 public:
  std::string path;  // relative to the content folder
  std::shared_ptr<const SkeletonData> data;
};

}  // namespace quobble
