#pragma once
// A medal of the post-game stretch: rests on its idle picture, now and then
// glints (at random intervals, by chance), and when taken counts into its
// post-game pattern's tally and goes back to the pool.

#include <string>
#include <vector>

#include "platform/Routine.h"
#include "runner/CollectableLogic.h"
#include "terrain/PostgameMedal.h"

namespace quobble {

class SpriteRenderer;

class CollectableLogic_Medal : public CollectableLogic, public PostgameMedal {
 public:
  BlockPattern_Postgame* myBlockPattern = nullptr;
  std::string idleSprite;
  std::vector<std::string> animationList;  // glint frames, in order
  float animationSpeed = 12.0f;            // glint frames per second
  float animationChance = 0.5f;            // 0..1, chance of a glint at each check
  float animationCheckTimerMin = 0.5f;     // s, scaled
  float animationCheckTimerMax = 2.0f;     // s, scaled

  void SetBlockPattern(BlockPattern_Postgame* pattern) override { myBlockPattern = pattern; }
  BlockPattern_Postgame* MyBlockPattern() const override { return myBlockPattern; }

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 protected:
  void OnCollected() override;

 private:
  Routine Glint();
  void Show(const std::string& sprite);
  float NextWait();

  float lastCheckTime = 0.0f;  // s, scaled game time of the last check
  float nextCheckTime = 0.0f;  // s, wait from the last check to the next
  RoutineId glint{};           // the glint playing, if any: a new one replaces it
  SpriteRenderer* myRenderer = nullptr;
};

}  // namespace quobble
