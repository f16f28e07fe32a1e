/*
 * Travels along the floor and leaves a wave at each queued x it reaches. Entering a block ahead
 * queues points across it; Update spawns those already reached, then steps, slows by the curve and
 * returns the object to the pool at the end of its lifetime.
 */
#include "camera_fx/GroundFollowerLogic_Wave.h"

#include <algorithm>

#include "camera_fx/VFX_Wave.h"
#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/physics/Collider.h"
#include "runner/RunnerPhysicsLogic.h"
#include "terrain/Block.h"

namespace quobble {

void GroundFollowerLogic_Wave::OnEnable() {
  timer = 0.0f;
  const GameManager* director = GameManager::Instance();
  const RunnerPhysicsLogic* runner = director ? director->MainRunnerPhysicsLogic() : nullptr;
  // Half the runner's speed at this moment, kept for the whole use; without a runner it is 0.
  velocity = (runner ? runner->CurrentVelocity() : 0.0f) * 0.5f;
  currentVelocity = velocity * direction;
  pointList.clear();
}

void GroundFollowerLogic_Wave::Update() {
  removeList.clear();
  const Vec3 own = GetTransform().Position();
  for (float x : pointList)
    if ((direction > 0.0f && own.x >= x) || (direction < 0.0f && own.x <= x)) {
      SpawnWave({x, own.y, 0.0f});
      removeList.push_back(x);
    }
  // Erased after the loop, since erasing from pointList inside it would invalidate the iteration.
  for (float x : removeList) pointList.erase(std::find(pointList.begin(), pointList.end(), x));
  Step();
  currentVelocity = velocity * speedOverTimeCurve.Evaluate(timer / lifetime) * direction;
  timer += GetTime().deltaTime;
  if (timer >= lifetime)
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
}

void GroundFollowerLogic_Wave::SpawnWave(Vec3 pos) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !vfx_wave) return;
  SceneObject* object = pool->Spawn(vfx_wave, pos, 0.0f, Level::Root());
  VFX_Wave* wave = object ? object->GetComponent<VFX_Wave>() : nullptr;
  if (!wave) return;
  // Waves weaken with age: a quarter of the way through the lifetime, intensity and duration are
  // both 0.75 of full.
  const float left = std::max(0.0f, 1.0f - timer / lifetime);
  wave->intensity = waveIntensity * left;
  wave->duration = waveDuration * left;
  wave->Init(VFX_Wave::kDefaultWidth);
}

void GroundFollowerLogic_Wave::OnTriggerEnter(Collider& other) {
  nextBlock = other.Object().GetComponent<Block>();
  if (!nextBlock || !BlockAhead(other, true)) return;
  prevBlock = currentBlock;
  // Blocks stand on their column's centre; their surface height is the step.
  const bool flatToFlat = currentBlock && currentBlock->GetSurfaceType() == SurfaceType::flat &&
                          nextBlock->GetSurfaceType() == SurfaceType::flat &&
                          currentBlock->GetCenterPoint().y != nextBlock->GetCenterPoint().y;
  // Between flat blocks of different height the old block stays current and no points are queued.
  if (flatToFlat) return;
  const float own = GetTransform().Position().x;
  const float start = nextBlock->GetLeftMostPoint().x;
  // Sections count from the left edge in both directions, and only points strictly ahead are kept:
  // with start and own both at 10, going right, the first queued point is 10 + kSectionWidth.
  for (int i = 0; i < waveSections; ++i) {
    const float x = start + float(i) * kSectionWidth;
    if ((direction > 0.0f && x > own) || (direction < 0.0f && x < own)) pointList.push_back(x);
  }
  currentBlock = nextBlock;
}

}  // namespace quobble
