#pragma once
// Something that runs along the floor: it moves by `currentVelocity` along x
// each frame and stays on the surface of the block it follows. The block is
// picked up from the floor colliders its trigger area meets; blocks behind the
// direction of travel are ignored.

#include "core/SingleInstance.h"

namespace quobble {

class Block;
class Collider;

class GroundFollowerLogic : public Component {
 public:
  float currentVelocity = 0.0f;  // units / s, signed along x
  Block* currentBlock = nullptr;
  Block* nextBlock = nullptr;
  Block* prevBlock = nullptr;

  float CurrentVelocity() const { return currentVelocity; }

  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;

 protected:
  // Moves along x and snaps onto the current block.
  void Step();
  // The block of a collider ahead in the direction of travel, or none. With
  // `strict`, a block level with the current one in x does not count.
  Block* BlockAhead(Collider& other, bool strict) const;
};

}  // namespace quobble
