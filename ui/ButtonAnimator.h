#pragma once
// The motion of a button's picture (animatedObject): it squashes to 90 % while
// pressed and springs back in 0.1 s; with `shake` it wobbles by up to
// shakeIntensity degrees every shakeIntervalMin..Max real seconds; with
// `pulse` it beats between 110 % and its size while not pressed. Listens to
// the UIButton of its object.

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class ButtonAnimator : public Component {
 public:
  static constexpr float pressedSpeed = 1.0f;       // per real second
  static constexpr float releasedSpeed = 1.0f;      // per real second
  static constexpr float animationDuration = 0.1f;  // s
  static constexpr float pressedScaleMultiplier = 0.9f;

  Transform* animatedObject = nullptr;  // none: the button's own object
  bool shake = false;
  float shakeIntervalMin = 2.0f;  // s, real
  float shakeIntervalMax = 3.0f;
  float shakeIntensity = 3.0f;  // degrees
  float shakeDuration = 1.0f;   // s
  bool pulse = false;
  float pulseRate = 0.5f;  // s, the shrinking phase
  float holdTime = 0.1f;   // s
  float pulseScaleMultiplier = 1.1f;

  void ButtonPressed();
  void Shake();
  void PointerDown(int pointer);
  void PointerUp(int pointer);
  bool IsPressed() const { return isPressed; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine AnimationRoutine();
  Routine ShakeIntervalRoutine();
  Routine ShakeRoutine();
  Routine PulseRoutine();
  Transform& Animated() const;

  Vec3 normalScale{1.0f, 1.0f, 1.0f}, pressedScale, pulseScale;
  bool isPressed = false, isAnimating = false, isShaking = false, isPulsing = false;
  RoutineId currentPulseRoutine = 0;
};

}  // namespace quobble
