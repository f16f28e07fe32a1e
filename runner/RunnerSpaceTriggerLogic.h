#pragma once
// One box area of the free-space sensor: above or below the left or right
// neighbouring quarter of the runner's block. It lists the block colliders it
// overlaps; other colliders are ignored.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class Collider;
class RunnerSpaceLogic;

class RunnerSpaceTriggerLogic : public Component {
 public:
  RunnerSpaceTriggerLogic() { collisionList.reserve(16); }  // blocks touching in play: no growth

  bool isGroundCheck = false;  // looks for floor rather than for free air
  bool isLeftCheck = false;    // looks at the previous (left) column
  RunnerSpaceLogic* myRSL = nullptr;
  // Where the area's centre sits from the surface end of the runner's block on
  // its side (the left end for a left check), world units: x outward into the
  // neighbour column, y up from that end's surface height.
  Vec2 surfaceOffset;

  // Ground area: there is floor. Air area: the neighbour column is wider than
  // 2.5 and nothing intrudes.
  bool SpaceAvailable() const;
  const std::vector<Collider*>& CollisionList() const { return collisionList; }
  // Lists the blocks the area overlaps where it is now instead of where the
  // last physics step saw it; an area without a collider in a world keeps
  // its list. Later contact events keep the list as they always do.
  void ReadOverlapsNow();

  void OnEnable() override { collisionList.clear(); }
  void OnContactBegin(Collider& other) override;
  void OnContactEnd(Collider& other) override;

 private:
  std::vector<Collider*> collisionList;  // block colliders overlapping the area
};

}  // namespace quobble
