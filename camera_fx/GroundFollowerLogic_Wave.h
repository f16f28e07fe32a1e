#pragma once
// A ripple that runs along the floor from a point, fading as it goes: on
// each block it meets it queues 16 strip positions and raises a ground strip
// as it passes each; it does not climb or drop a step between two flat blocks.

#include <vector>

#include "camera_fx/GroundFollowerLogic.h"
#include "platform/AnimationCurve.h"

namespace quobble {

class GroundFollowerLogic_Wave : public GroundFollowerLogic {
 public:
  static constexpr int waveSections = 16;                             // strips per block
  static constexpr float kSectionWidth = 1.0f / float(waveSections);  // world units

  const ObjectTemplate* vfx_wave = nullptr;  // one VFX_Wave
  float velocity = 0.0f;                     // units / s, set on enable from the runner's speed
  float lifetime = 1.0f;                     // s
  float direction = 1.0f;
  float waveIntensity = 1.0f;  // strip rise at the start, world units
  float waveDuration = 1.0f;   // strip duration at the start, s
  AnimationCurve speedOverTimeCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  float timer = 0.0f;
  std::vector<float> pointList;   // x positions still to ripple
  std::vector<float> removeList;  // those done this frame

  void SpawnWave(Vec3 pos);

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace quobble
