#pragma once
// The free-space sensor that accompanies the runner. It sits on the block the
// runner stands on and answers whether a pose has the full width or must keep
// within the left or right quarter of the block.

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class Block;
class RunnerPhysicsLogic;
class RunnerSpaceTriggerLogic;

enum class widthType { full = 0, quarterLeft = 1, quarterRight = 2 };

class RunnerSpaceLogic : public Component {
 public:
  SceneObject* attachedObject = nullptr;        // the runner
  RunnerPhysicsLogic* attachedRPL = nullptr;    // its motion component
  RunnerSpaceTriggerLogic* Air1Q = nullptr;     // above the floor left of the block
  RunnerSpaceTriggerLogic* Air4Q = nullptr;     // above the floor right of the block
  RunnerSpaceTriggerLogic* Ground1Q = nullptr;  // where the floor left of the block should be
  RunnerSpaceTriggerLogic* Ground4Q = nullptr;  // where the floor right of the block should be

  // The runner's block, or none when the runner is gone.
  Block* CurrentBlock() const;
  // Asked while the runner stands on a block. The sensor first moves onto the
  // block the runner stands on now and its areas read what they overlap
  // there: on the frame the runner enters a block, the last physics step saw
  // the areas still beside the block it left.
  widthType AvailableSpace();

  // Goes back to the pool once its runner is gone; else moves onto its block.
  void LateUpdate() override;

 private:
  // Moves onto `block` and places each area at its offset from the block's
  // surface end, so the areas meet the neighbours at whatever height the
  // block's surface lies.
  void SitOn(const Block& block);
  static void PlaceArea(RunnerSpaceTriggerLogic* area, Vec3 surfaceEnd);
};

}  // namespace quobble
