#include "platform/anim/SkeletonLibrary.h"

#include "platform/Resources.h"
#include "platform/anim/SkeletonJson.h"

namespace quobble {

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(const Resources& resources,
                                                         const std::string& path) {
  const std::string key = resources.PathOf(path).string();
  auto it = loaded.find(key);
  if (it == loaded.end())
    it = loaded.emplace(key, std::make_shared<SkeletonData>(SkeletonJson::Load(resources, path)))
             .first;
  return it->second;
}

}  // namespace quobble
