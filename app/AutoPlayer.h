#pragma once
// A bot that plays through the player's own input path: before each frame it
// sets the held keys of scene.input, as a keyboard would. It sees only what a
// player sees: the trembling ceiling (the smash warning) and the crush columns
// on screen. Once per warning it picks the speed (slow, normal or fast) that
// should leave the runner farthest from every crush column at the impact, after
// a human-like reaction time, so it survives most smashes but not all.
// In the menu it taps play after a short look at the title; in the tutorial it
// holds the side the tutorial has opened.

#include <vector>

#include "platform/Random.h"

namespace quobble {

class Scene;
class Transform;

class AutoPlayer {
 public:
  // Room for the crush columns of the streamed terrain, so deciding never allocates.
  explicit AutoPlayer(std::uint32_t seed) : random(seed) { killPoints.reserve(128); }

  // Call before each frame.
  void Drive(Scene& scene);

 private:
  enum class Choice { Slow, Normal, Fast };

  void DriveMenu(Scene& scene, float dt);
  void DriveRun(Scene& scene);
  Choice Decide(const Scene& scene, float secondsToImpact);
  static void Hold(Scene& scene, Choice choice);

  Random random;               // its own, so the bot does not change the game's draws
  float menuTimer = 0.0f;      // s in the menu so far
  float reactionDelay = 0.0f;  // s of warning before this smash's decision
  bool warned = false;         // a warning shake is on
  bool decided = false;        // the choice for this warning is made
  Choice choice = Choice::Normal;
  std::vector<Transform*> killPoints;  // storage kept from decision to decision
};

}  // namespace quobble
