#pragma once
// The pulse and vanish of a text or an image (TextColorLogic, ImageColorLogic):
// while enabled with `pulse` the alpha fades out and in over pulseRate each
// way; StopPulsing makes the graphic grow while it fades and then switches
// its object off. Enabling restores the scale it had on creation.

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class UIGraphic;

class GraphicColorLogic : public Component {
 public:
  bool pulse = false;
  float pulseRate = 0.5f;  // s, each fade
  float holdTime = 0.1f;   // s, after each fade

  void StopPulsing(float sizeIncreaseSpeed = 2.0f, float alphaDecreaseSpeed = 4.0f);
  void adjustAlpha(float value);
  void increaseAlpha(float value);
  void decreaseAlpha(float value);
  bool IsPulsing() const { return isPulsing; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { isPulsing = false; }

 protected:
  virtual UIGraphic* FindGraphic() const = 0;

 private:
  Routine PulseRoutine();
  Routine VanishRoutine(float sizeIncreaseSpeed, float alphaDecreaseSpeed);
  float Alpha() const;

  UIGraphic* graphic = nullptr;
  Vec3 originalSize{1.0f, 1.0f, 1.0f};
  bool isPulsing = false;
};

}  // namespace quobble
