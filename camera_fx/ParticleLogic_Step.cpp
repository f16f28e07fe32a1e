#include "camera_fx/ParticleLogic_Step.h"

#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "runner/RunnerPhysicsLogic.h"
#include "terrain/Block.h"

namespace quobble {

void ParticleLogic_Step::OnEnable() {
  RunnerAnimationLogic::onSkeletonAnimationEvent.Subscribe(this, &ParticleLogic_Step::OnStep);
}

void ParticleLogic_Step::OnDisable() {
  RunnerAnimationLogic::onSkeletonAnimationEvent.Unsubscribe(this);
}

void ParticleLogic_Step::animationEvent(int sEvent) {
  if (sEvent != myEvent || !vfxTemplate) return;
  const float now = GetTime().time;
  if (now - lastSpawnTime <= kMinInterval) return;
  const GameManager* director = GameManager::Instance();
  const RunnerPhysicsLogic* runner = director ? director->MainRunnerPhysicsLogic() : nullptr;
  const Block* block = runner ? runner->CurrentBlock() : nullptr;
  ObjectPool* pool = ObjectPool::Instance();
  if (!block || !pool) return;
  pool->Spawn(vfxTemplate, block->GetSnapGroundPosition(GetTransform().Position()), 0.0f,
              Level::Root());
  lastSpawnTime = now;
}

}  // namespace quobble
