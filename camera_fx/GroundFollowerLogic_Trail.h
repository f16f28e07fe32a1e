#pragma once
// A trail that runs along the floor for `lifetime` seconds and hops cleanly
// over steps: along the old block to its end, one frame standing at the seam,
// then a jump to the new block's start (a vertical edge at a step), then on.

#include "camera_fx/GroundFollowerLogic.h"
#include "platform/AnimationCurve.h"

namespace quobble {

class TrailRenderer;

class GroundFollowerLogic_Trail : public GroundFollowerLogic {
 public:
  float velocity = 3.0f;   // units / s
  float lifetime = 0.6f;   // s
  float direction = 1.0f;  // +1 right, -1 left
  AnimationCurve speedOverTimeCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
  TrailRenderer* myTrailRenderer = nullptr;  // found on creation
  float timer = 0.0f;
  bool clear = false;
  int blockChanged = 2;  // frames left in a block-change hop

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void JumpTo(Vec3 point);
};

}  // namespace quobble
