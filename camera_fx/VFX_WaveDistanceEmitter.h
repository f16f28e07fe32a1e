#pragma once
// Lays ground ripple strips along the floor as its object (the runner) moves
// right: `wavesPerBlock` strips per world unit, each snapped onto the block
// under it (lowered on slopes so that its top edge stays on the surface),
// with a random rise and colour. The runner carries one, off; the trail
// manager configures it and switches it on for the grid trails.

#include "core/SingleInstance.h"
#include "platform/AnimationCurve.h"
#include "platform/Gradient.h"

namespace quobble {

class Block;

class VFX_WaveDistanceEmitter : public Component {
 public:
  int wavesPerBlock = 16;
  const ObjectTemplate* waveTemplate = nullptr;  // one VFX_Wave
  Gradient colorGradient;
  float waveIntensity_min = 0.08f, waveIntensity_max = 0.18f;  // world units
  float waveDuration = 0.4f;                                   // s
  AnimationCurve waveCurve;
  float waveWidth = 0.0625f;   // world units
  float nextSpawnDist = 0.0f;  // x of the next strip

  // The lift of a strip on a block of this surface: lowered by half its
  // width on a full slope, a quarter on a half slope.
  static float Lift(const Block& block, float width);

  void SpawnWave(Vec3 position);

  void OnEnable() override;
  void Update() override;
};

}  // namespace quobble
