#include "ui/ButtonAnimator.h"

#include <algorithm>

#include "camera_fx/SoundManager.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/UIButton.h"

namespace quobble {

Transform& ButtonAnimator::Animated() const {
  return animatedObject ? *animatedObject : GetTransform();
}

void ButtonAnimator::OnCreate() {
  normalScale = Animated().LocalScale();
  pressedScale = normalScale * pressedScaleMultiplier;
  pulseScale = normalScale * pulseScaleMultiplier;
}

void ButtonAnimator::OnEnable() {
  if (UIButton* button = GetComponent<UIButton>()) {
    button->onPointerDown.Subscribe(this, &ButtonAnimator::PointerDown);
    button->onPointerUp.Subscribe(this, &ButtonAnimator::PointerUp);
  }
  if (shake && !isShaking) StartRoutine(ShakeIntervalRoutine());
  if (pulse && !isPulsing) currentPulseRoutine = StartRoutine(PulseRoutine());
}

void ButtonAnimator::OnDisable() {
  if (UIButton* button = GetComponent<UIButton>()) {
    button->onPointerDown.Unsubscribe(this);
    button->onPointerUp.Unsubscribe(this);
  }
  isPulsing = isShaking = isAnimating = isPressed = false;
  Animated().SetLocalScale(normalScale);
  Animated().SetLocalRotation(0.0f);
}

void ButtonAnimator::PointerDown(int /*pointer*/) {
  isPressed = true;
  // Every animated button is a press the player feels and hears; the sound
  // manager's mute silences it with everything else.
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(SoundManager::Effect::Button);
  ButtonPressed();
  if (currentPulseRoutine) StopRoutine(currentPulseRoutine);
  currentPulseRoutine = 0;
  isPulsing = false;
}

void ButtonAnimator::PointerUp(int /*pointer*/) {
  isPressed = false;
  if (pulse && !isPulsing && IsActiveAndEnabled())
    currentPulseRoutine = StartRoutine(PulseRoutine());
}

void ButtonAnimator::ButtonPressed() {
  if (!isAnimating && IsActiveAndEnabled()) StartRoutine(AnimationRoutine());
}

Routine ButtonAnimator::AnimationRoutine() {
  isAnimating = true;
  float a = animationDuration;
  while (true) {
    const float dt = GetTime().unscaledDeltaTime;
    a += isPressed ? pressedSpeed * dt : -releasedSpeed * dt;
    a = std::clamp(a, 0.0f, animationDuration);
    Animated().SetLocalScale(Lerp(normalScale, pressedScale, a / animationDuration));
    if (a <= 0.0f) break;
    co_await NextFrame{};
  }
  Animated().SetLocalScale(normalScale);
  isAnimating = false;
}

void ButtonAnimator::Shake() {
  if (IsActiveAndEnabled()) StartRoutine(ShakeRoutine());
}

Routine ButtonAnimator::ShakeIntervalRoutine() {
  isShaking = true;
  while (true) {
    StartRoutine(ShakeRoutine());
    co_await WaitRealSeconds{GetEffectsRandom().Range(shakeIntervalMin, shakeIntervalMax)};
  }
}

Routine ButtonAnimator::ShakeRoutine() {
  for (float t = 0.0f; t < shakeDuration && !isPressed; t += GetTime().deltaTime) {
    Animated().SetLocalRotation(GetEffectsRandom().Range(-1.0f, 1.0f) * shakeIntensity);
    co_await NextFrame{};
  }
  Animated().SetLocalRotation(0.0f);
}

Routine ButtonAnimator::PulseRoutine() {
  isPulsing = true;
  while (pulse) {
    for (float t = 0.0f; t < pulseRate;) {
      t += GetTime().deltaTime;
      Animated().SetLocalScale(Lerp(normalScale, pulseScale, 1.0f - t / pulseRate));
      co_await NextFrame{};
    }
    co_await WaitSeconds{holdTime};
    for (float t = 0.0f; t < pulseRate;) {
      t += 4.0f * GetTime().deltaTime;
      Animated().SetLocalScale(Lerp(normalScale, pulseScale, t / pulseRate));
      co_await NextFrame{};
    }
    co_await WaitSeconds{holdTime};
  }
  isPulsing = false;
}

}  // namespace quobble
