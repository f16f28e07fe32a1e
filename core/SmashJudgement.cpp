#include "core/SmashJudgement.h"

#include <cmath>

#include "platform/Transform.h"

namespace quobble {

SmashJudgement SmashJudgement::Judge(float runnerX, const std::vector<Transform*>& killPoints) {
  SmashJudgement j;
  for (Transform* point : killPoints) {
    const float d = std::abs(runnerX - point->Position().x);
    if (d < j.closest) {
      j.closest = d;
      j.closestPoint = point;
    }
    if (d <= kKillDistance) j.killRunner = true;
  }
  return j;
}

}  // namespace quobble
