#pragma once
// The frame-rate and difficulty read-out of development builds,
// "FPS:60,Diff:12", rewritten every 0.125 s of game time.

#include "core/SingleInstance.h"

namespace quobble {

class UIText;

class FPSDisplay : public SingleInstance<FPSDisplay> {
 public:
  static constexpr float frameUpdateTime = 0.125f;  // s, scaled

  UIText* fpsText = nullptr;
  float lastUpdateFrameTime = 0.0f;  // s, scaled

  void Update() override;
};

}  // namespace quobble
