#pragma once
// How a smash finds the runner: by its horizontal distance to the nearest
// crush column. Within 0.5 it is crushed; closer than 0.75 it escaped narrowly.

#include <vector>

namespace quobble {

class Transform;

struct SmashJudgement {
  static constexpr float kKillDistance = 0.5f;        // units: this close or closer is crushed
  static constexpr float kCloseCallDistance = 0.75f;  // units: closer than this is a close call
  static constexpr float kNoColumn = 10.0f;           // closest when no column is nearer

  float closest = kNoColumn;          // x distance to the nearest crush column
  Transform* closestPoint = nullptr;  // that column's floor block; the first of equals
  bool killRunner = false;            // some column within kKillDistance

  // Only x counts: a column far ahead or behind still takes part.
  static SmashJudgement Judge(float runnerX, const std::vector<Transform*>& killPoints);
  bool IsCloseCall() const { return closest < kCloseCallDistance; }
};

}  // namespace quobble
