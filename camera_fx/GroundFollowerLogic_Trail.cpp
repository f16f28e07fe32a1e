/*
 * Runs a pooled trail along the floor, its speed scaled by a curve over its age, and holds it at
 * block seams. A contact puts it at the old block's far end and starts a countdown, which Update
 * must finish before stepping resumes.
 */
#include "camera_fx/GroundFollowerLogic_Trail.h"

#include "core/ObjectPool.h"
#include "platform/physics/Collider.h"
#include "platform/render/TrailRenderer.h"
#include "terrain/Block.h"

namespace quobble {

void GroundFollowerLogic_Trail::OnCreate() {
  myTrailRenderer = Object().GetComponentInChildren<TrailRenderer>(true);
}

void GroundFollowerLogic_Trail::OnEnable() {
  timer = 0.0f;
  clear = true;
  currentVelocity = velocity * direction;
}

void GroundFollowerLogic_Trail::JumpTo(Vec3 point) {
  const Vec3 p = GetTransform().Position();
  GetTransform().SetPosition({point.x, point.y, p.z});
}

void GroundFollowerLogic_Trail::Update() {
  if (clear) {
    if (myTrailRenderer) myTrailRenderer->Clear();
    clear = false;
  }
  if (blockChanged <= 0) {
    Step();
    currentVelocity = velocity * speedOverTimeCurve.Evaluate(timer / lifetime) * direction;
    timer += GetTime().deltaTime;
    const float fade = myTrailRenderer ? myTrailRenderer->time : 0.0f;
    // The object outlasts its lifetime by the trail's own time: 0.6 s with a trail of 0.3 s gives
    // 0.9 s.
    if (timer >= lifetime + fade)
      if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
    return;
  }
  // Counting from 2, one update only waits and the next jumps to the new block's near edge; timer
  // stands still for both.
  if (blockChanged == 1 && currentBlock)
    JumpTo(direction > 0.0f ? currentBlock->GetLeftMostPoint() : currentBlock->GetRightMostPoint());
  blockChanged -= 1;
}

void GroundFollowerLogic_Trail::OnTriggerEnter(Collider& other) {
  nextBlock = other.Object().GetComponent<Block>();
  if (!nextBlock || !BlockAhead(other, true)) return;
  Block* old = currentBlock;
  if (old) blockChanged = 2;
  prevBlock = old;
  currentBlock = nextBlock;
  if (old) JumpTo(direction > 0.0f ? old->GetRightMostPoint() : old->GetLeftMostPoint());
}

}  // namespace quobble
