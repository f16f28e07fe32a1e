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

widthType RunnerSpaceLogic::AvailableSpace() {
  const Block* block = CurrentBlock();
  if (!block || !attachedObject) return widthType::full;
  SitOn(*block);
  for (RunnerSpaceTriggerLogic* area : {Air1Q, Air4Q, Ground1Q, Ground4Q})
    if (area) area->ReadOverlapsNow();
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
  if (const Block* block = attachedRPL->CurrentBlock()) SitOn(*block);
}

void RunnerSpaceLogic::SitOn(const Block& block) {
  GetTransform().SetPosition(block.GetTransform().Position());
  const Vec3 left = block.GetLeftMostPoint();
  const Vec3 right = block.GetRightMostPoint();
  PlaceArea(Air1Q, left);
  PlaceArea(Ground1Q, left);
  PlaceArea(Air4Q, right);
  PlaceArea(Ground4Q, right);
}

void RunnerSpaceLogic::PlaceArea(RunnerSpaceTriggerLogic* area, Vec3 surfaceEnd) {
  if (!area) return;
  const float outward = area->isLeftCheck ? -area->surfaceOffset.x : area->surfaceOffset.x;
  area->GetTransform().SetPosition(
      {surfaceEnd.x + outward, surfaceEnd.y + area->surfaceOffset.y, surfaceEnd.z});
}

}  // namespace quobble
