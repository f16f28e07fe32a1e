#pragma once
// One ground ripple strip: a thin sprite `width` wide and 5 tall hanging
// below the effect's position, which rises by `intensity` and falls back
// along `animationCurve` over `duration`, then returns to the pool.

#include "core/SingleInstance.h"
#include "platform/AnimationCurve.h"

namespace quobble {

class VFX_Wave : public Component {
 public:
  static constexpr float kDefaultWidth = 0.0625f;  // world units: 1/16 of a block

  float intensity = 0.15f;  // world units of rise
  float duration = 0.35f;   // s, scaled
  AnimationCurve animationCurve;
  Transform* spriteRef = nullptr;  // the strip sprite (a child)

  void Init(float width = kDefaultWidth);
  void SetColor(Color c);

 private:
  Routine Animate();
};

}  // namespace quobble
