#pragma once
// The lookup of every menu and game picture by its name. A sprite is known by
// its atlas name (the picture file's name without ".json"); the dictionary
// maps it to the content file it is baked from. The landmark pictures (names
// containing "gameplay_landmark") are handed out in turn to landmark signs.

#include <map>
#include <string>
#include <vector>

#include "core/SingleInstance.h"

namespace quobble {

class SpriteManager : public SingleInstance<SpriteManager> {
 public:
  using SpriteMap = std::map<std::string, std::string>;  // sprite name -> content file

  static constexpr const char* kLandmarkTag = "gameplay_landmark";

  // [SECTION] Authored values (set in the scene before activation).
  std::string spriteFolder = "Art/Sprites";  // content folder of the sprite pictures

  // [SECTION] State.
  SpriteMap spriteDict;
  bool initialized = false;
  std::vector<std::string> landmarkList;  // landmark sprite names, in load order
  std::size_t landmarkIndex = 0;          // next landmark to hand out, 0..size-1

  // The dictionary, built on first use.
  const SpriteMap& SpriteDict();
  // True when a sprite of that name exists.
  bool HasSprite(const std::string& name);
  // The next landmark picture, wrapping to the first after the last; "" (and
  // an error in the log) when the content has none.
  // The name stays valid while the sprite list does; empty when there is none.
  const std::string& GetNextLandmark();
  void ResetLandmarkIndex() { landmarkIndex = 0; }

  void OnCreate() override { InitSprites(); }

 private:
  const std::string noSprite;  // the answer when no landmark picture exists
  void InitSprites();
};

}  // namespace quobble
