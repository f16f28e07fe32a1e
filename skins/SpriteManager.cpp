/*
 * Scans the sprite folder once, filling the name lookup and the landmark rotation in the same
 * pass. The lookups run InitSprites first, so they also work before OnCreate.
 */
#include "skins/SpriteManager.h"

#include <filesystem>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace quobble {

void SpriteManager::InitSprites() {
  if (initialized) return;
  spriteDict.clear();
  landmarkList.clear();
  // Sorted by file name: the load order never depends on the file system.
  for (const std::string& file : GetScene().resources.List(spriteFolder, ".json")) {
    const std::string name = std::filesystem::path(file).stem().string();
    spriteDict[name] = file;
    if (name.find(kLandmarkTag) != std::string::npos) landmarkList.push_back(name);
  }
  initialized = true;
}

const SpriteManager::SpriteMap& SpriteManager::SpriteDict() {
  InitSprites();
  return spriteDict;
}

bool SpriteManager::HasSprite(const std::string& name) { return SpriteDict().count(name) > 0; }

const std::string& SpriteManager::GetNextLandmark() {
  InitSprites();
  if (landmarkList.empty()) {
    Log::Error("No gameplay_landmark sprite in " + spriteFolder);
    return noSprite;
  }
  // landmarkIndex is public and outlives a list rebuild, so it is brought back into range before
  // indexing.
  if (landmarkIndex >= landmarkList.size()) landmarkIndex = 0;
  const std::string& sprite = landmarkList[landmarkIndex];
  // With three landmarks, index 2 is followed by (2 + 1) % 3 = 0, the first again.
  landmarkIndex = (landmarkIndex + 1) % landmarkList.size();
  return sprite;
}

}  // namespace quobble
