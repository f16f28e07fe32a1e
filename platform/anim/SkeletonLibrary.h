#pragma once
// Skeleton files loaded once per scene and kept across reloads (content does
// not change while the game runs), so a scene rebuilt after every run shares
// the data it read at start-up instead of reading it again.

#include <map>
#include <memory>
#include <string>

namespace quobble {

class Resources;
class SkeletonData;

class SkeletonLibrary {
 public:
  // The data of the skeleton file at `path` in the content folder: read on
  // first use (the placeholder, logged, when the file is missing or malformed).
  std::shared_ptr<const SkeletonData> Get(const Resources& resources, const std::string& path);

 private:
  std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;  // by full path
};

}  // namespace quobble
