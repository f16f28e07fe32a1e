#include "camera_fx/ParticleLogic_Block.h"

#include "core/ObjectPool.h"
#include "platform/render/ParticleSystem.h"
#include "terrain/BlockManager.h"

namespace quobble {

void ParticleLogic_Block::OnCreate() {
  myPS = Object().GetComponentInChildren<ParticleSystem>(true);
}

void ParticleLogic_Block::OnEnable() {
  curShakingStatus = false;
  SetEmission(0.0f, 0.0f);
}

void ParticleLogic_Block::OnDisable() { attachedBlock = nullptr; }

void ParticleLogic_Block::SetEmission(float overTime, float distanceMultiplier) {
  if (!myPS) return;
  myPS->rateOverTime = overTime;
  myPS->rateOverDistance = rateOverDistance * distanceMultiplier;
}

void ParticleLogic_Block::Update() {
  const BlockManager* terrain = BlockManager::Instance();
  const bool shaking = terrain && terrain->IsShaking();
  if (shaking != curShakingStatus) {
    if (shaking)
      SetEmission(rateOverTime, GetEffectsRandom().Range(0.9f, 1.1f));
    else
      SetEmission(0.0f, 0.0f);
    curShakingStatus = shaking;
  }
  if (shaking && attachedBlock)
    GetTransform().SetPosition(attachedBlock->transform.Position() + offset +
                               Vec3{0.0f, 0.0f, 1.0f});
  if (!attachedBlock || !attachedBlock->ActiveInHierarchy())
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
}

}  // namespace quobble
