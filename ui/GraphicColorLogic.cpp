#include "ui/GraphicColorLogic.h"

#include "platform/Scene.h"
#include "platform/ui/UIGraphic.h"

namespace quobble {

void GraphicColorLogic::OnCreate() {
  graphic = FindGraphic();
  originalSize = GetTransform().LocalScale();
}

void GraphicColorLogic::OnEnable() {
  GetTransform().SetLocalScale(originalSize);
  if (pulse && !isPulsing) StartRoutine(PulseRoutine());
}

float GraphicColorLogic::Alpha() const { return graphic ? graphic->Alpha() : 0.0f; }

void GraphicColorLogic::adjustAlpha(float value) {
  if (graphic) graphic->SetAlpha(Clamp01(value));
}

void GraphicColorLogic::increaseAlpha(float value) { adjustAlpha(Alpha() + value); }

void GraphicColorLogic::decreaseAlpha(float value) { adjustAlpha(Alpha() - value); }

Routine GraphicColorLogic::PulseRoutine() {
  isPulsing = true;
  while (pulse) {
    for (int phase = 0; phase < 2; ++phase) {  // fade out, then in
      for (float t = 0.0f; t < pulseRate;) {
        t += GetTime().deltaTime;
        const float f = Clamp01(t / pulseRate);
        adjustAlpha(phase == 0 ? 1.0f - f : f);
        co_await NextFrame{};
      }
      co_await WaitSeconds{holdTime};
    }
  }
  isPulsing = false;
}

void GraphicColorLogic::StopPulsing(float sizeIncreaseSpeed, float alphaDecreaseSpeed) {
  StopAllRoutines();
  isPulsing = false;
  if (IsActiveAndEnabled()) StartRoutine(VanishRoutine(sizeIncreaseSpeed, alphaDecreaseSpeed));
}

Routine GraphicColorLogic::VanishRoutine(float sizeIncreaseSpeed, float alphaDecreaseSpeed) {
  // The graphic's own alpha, not clamped: the last step may pass below 0.
  if (graphic) graphic->SetAlpha(1.0f);
  while (true) {
    if (Alpha() <= 0.0f) {
      Object().SetActive(false);
      co_return;
    }
    const float dt = GetTime().deltaTime;
    const float grow = sizeIncreaseSpeed * dt;
    GetTransform().SetLocalScale(GetTransform().LocalScale() + Vec3{grow, grow, grow});
    if (graphic) graphic->SetAlpha(Alpha() - alphaDecreaseSpeed * dt);
    co_await NextFrame{};
  }
}

}  // namespace quobble
