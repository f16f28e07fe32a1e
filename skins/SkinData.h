#pragma once
// One entry of the skin catalogue: how the skin looks (its runner figure, its
// trail and its menu picture) and how it is obtained. Built in code by the
// skin manager, never stored; the player record stores only `ID`s.

#include <string>
#include <utility>

namespace quobble {

class SkinData {
 public:
  enum class UnlockCondition {
    none,      // owned from the start
    currency,  // bought with medals
    distance,  // earned by total distance run in games
  };

  SkinData(std::string id, std::string skeleton, std::string trail, std::string sprite,
           UnlockCondition condition, int required)
      : unlockCondition(condition),
        requirement(required),
        ID(std::move(id)),
        skeletonName(std::move(skeleton)),
        trailID(std::move(trail)),
        spriteID(std::move(sprite)) {}

  const std::string& SkinID() const { return ID; }
  const std::string& SkeletonID() const { return skeletonName; }
  const std::string& TrailID() const { return trailID; }  // empty: no trail
  const std::string& SpriteID() const { return spriteID; }

  UnlockCondition unlockCondition = UnlockCondition::none;
  // Medals for currency, metres of total in-game distance for distance, 0 for none.
  int requirement = 0;

 private:
  std::string ID;
  std::string skeletonName;
  std::string trailID;
  std::string spriteID;
};

}  // namespace quobble
