#include "runner/RunnerSpaceLogic.h"

#include "core/GlobalSettings.h"
#include "core/ObjectPool.h"
#include "runner/RunnerPhysicsLogic.h"
#include "runner/RunnerSpaceTriggerLogic.h"
#include "terrain/Block.h"

namespace quobble {
namespace {

// A runner at least its own width from both ends of its block always has room.
constexpr float kLeftZone = GlobalSettings::runnerWidth;
constexpr float kRightZone = 1.0f - GlobalSettings::runnerWidth;

widthType SideSpace(const RunnerSpaceTriggerLogic* air, const RunnerSpaceTriggerLogic* ground,
                    widthType narrow) {
  if (!air || !air->SpaceAvailable()) return narrow;
  return ground && ground->SpaceAvailable() ? widthType::full : narrow;
}

}  // namespace

Block* RunnerSpaceLogic::CurrentBlock() const {
  return attachedRPL ? attachedRPL->CurrentBlock() : nullptr;
}

widthType RunnerSpaceLogic::AvailableSpace() const {
  const Block* block = CurrentBlock();
  if (!block || !attachedObject) return widthType::full;
  const float p = block->GetHorizontalPercentage(attachedObject->transform.Position());
  if (p < kLeftZone) return SideSpace(Air1Q, Ground1Q, widthType::quarterLeft);
  if (p >= kRightZone) return SideSpace(Air4Q, Ground4Q, widthType::quarterRight);
  return widthType::full;
}

void RunnerSpaceLogic::LateUpdate() {
  if (!attachedObject || !attachedRPL || !attachedObject->ActiveInHierarchy()) {
    attachedObject = nullptr;
    attachedRPL = nullptr;
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
    return;
  }
  if (const Block* block = attachedRPL->CurrentBlock())
    GetTransform().SetPosition(block->GetTransform().Position());
}

}  // namespace quobble
