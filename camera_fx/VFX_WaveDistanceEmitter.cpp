#include "camera_fx/VFX_WaveDistanceEmitter.h"

#include <cmath>

#include "camera_fx/VFX_Wave.h"
#include "core/ObjectPool.h"
#include "terrain/Block.h"
#include "terrain/BlockManager.h"

namespace quobble {

void VFX_WaveDistanceEmitter::OnEnable() {
  const int w = std::max(1, wavesPerBlock);
  const float x = GetTransform().Position().x;
  // The first strip on the next multiple of 1/w past x (the product
  // truncated in hundredths, as integers).
  const long hundredths = long(w) * long(std::trunc(100.0f * x / float(w)));
  nextSpawnDist = 1.0f / float(w) + float(hundredths) / 100.0f;
}

void VFX_WaveDistanceEmitter::Update() {
  const int w = std::max(1, wavesPerBlock);
  const Vec3 p = GetTransform().Position();
  while (nextSpawnDist <= p.x) {
    SpawnWave({nextSpawnDist, p.y, 0.0f});
    nextSpawnDist += 1.0f / float(w);
  }
}

float VFX_WaveDistanceEmitter::Lift(const Block& block, float width) {
  switch (block.GetSurfaceType()) {
    case SurfaceType::fullUp:
    case SurfaceType::fullDown: return -0.5f * width;
    case SurfaceType::halfUp:
    case SurfaceType::halfDown: return -0.25f * width;
    case SurfaceType::flat: break;
  }
  return 0.0f;
}

void VFX_WaveDistanceEmitter::SpawnWave(Vec3 position) {
  const BlockManager* terrain = BlockManager::Instance();
  Block* block = terrain ? terrain->FindBlockClosestToRunner(position) : nullptr;
  ObjectPool* pool = ObjectPool::Instance();
  if (!block || !pool || !waveTemplate) return;
  const Vec3 at{position.x, block->GetSnapYPosition(position) + Lift(*block, waveWidth), 0.0f};
  SceneObject* object = pool->Spawn(waveTemplate, at, waveTemplate->Rotation(), nullptr);
  VFX_Wave* wave = object ? object->GetComponent<VFX_Wave>() : nullptr;
  if (!wave) return;
  Random& random = GetEffectsRandom();
  wave->intensity = random.Range(waveIntensity_min, waveIntensity_max);
  wave->duration = waveDuration;
  wave->animationCurve = waveCurve;
  wave->Init(waveWidth);
  wave->SetColor(colorGradient.Evaluate(random.Value()));
}

}  // namespace quobble
