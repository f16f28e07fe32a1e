/*
 * Moves an object along the floor: a step adds velocity times frame time to x, then lets the
 * followed block correct the position. Trigger contacts hand over the block. Until the first
 * contact there is no correction, so the height stays as it was.
 */
#include "camera_fx/GroundFollowerLogic.h"

#include "platform/physics/Collider.h"
#include "terrain/Block.h"

namespace quobble {

void GroundFollowerLogic::Step() {
  Transform& t = GetTransform();
  t.SetPosition(t.Position() + Vec3{currentVelocity * GetTime().deltaTime, 0.0f, 0.0f});
  if (currentBlock) t.SetPosition(currentBlock->GetSnapGroundPosition(t.Position()));
}

void GroundFollowerLogic::Update() { Step(); }

Block* GroundFollowerLogic::BlockAhead(Collider& other, bool strict) const {
  Block* block = other.Object().GetComponent<Block>();
  if (!block) return nullptr;
  if (!currentBlock) return block;
  const float x = block->GetTransform().Position().x;
  const float current = currentBlock->GetTransform().Position().x;
  // Zero velocity counts as rightward. Moving left from a block at x = 5, another at 5 passes only
  // the loose test.
  const bool ahead = currentVelocity >= 0.0f ? (strict ? x > current : x >= current)
                                             : (strict ? x < current : x <= current);
  return ahead ? block : nullptr;
}

void GroundFollowerLogic::OnTriggerEnter(Collider& other) {
  nextBlock = other.Object().GetComponent<Block>();
  if (!nextBlock || !BlockAhead(other, false)) return;
  prevBlock = currentBlock;
  currentBlock = nextBlock;
}

void GroundFollowerLogic::OnDisable() { currentBlock = nextBlock = prevBlock = nullptr; }

}  // namespace quobble
