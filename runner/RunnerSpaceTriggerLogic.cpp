#include "runner/RunnerSpaceTriggerLogic.h"

#include <algorithm>

#include "core/GlobalSettings.h"
#include "platform/physics/Collider.h"
#include "runner/RunnerSpaceLogic.h"
#include "terrain/Block.h"

namespace quobble {
namespace {

constexpr float kNoRoomMargin =
    0.5f;  // a neighbour gap of smashDistance + this or less is too narrow

}  // namespace

bool RunnerSpaceTriggerLogic::SpaceAvailable() const {
  if (isGroundCheck) return !collisionList.empty();
  if (myRSL) {
    if (const Block* current = myRSL->CurrentBlock()) {
      const Block* neighbour = isLeftCheck ? current->PrevBlock() : current->NextBlock();
      // No neighbour column (the end of the track) counts as no room.
      if (!neighbour) return false;
      if (neighbour->PairDifference() - GlobalSettings::smashDistance <= kNoRoomMargin)
        return false;
    }
  }
  return collisionList.empty();
}

void RunnerSpaceTriggerLogic::ReadOverlapsNow() {
  const Collider* box = GetComponent<Collider>();
  if (!box || !box->InWorld()) return;
  collisionList.clear();
  box->FindOverlaps(collisionList);
  std::erase_if(collisionList, [](const Collider* c) { return !c->GetComponent<Block>(); });
}

void RunnerSpaceTriggerLogic::OnContactBegin(Collider& other) {
  if (!other.GetComponent<Block>()) return;
  if (std::find(collisionList.begin(), collisionList.end(), &other) == collisionList.end())
    collisionList.push_back(&other);
}

void RunnerSpaceTriggerLogic::OnContactEnd(Collider& other) { std::erase(collisionList, &other); }

}  // namespace quobble
