#include "ui/UISpriteShine.h"

#include "platform/Scene.h"
#include "platform/ui/UIImage.h"

namespace quobble {

void UISpriteShine::OnCreate() {
  image = GetComponent<UIImage>();
  if (image && image->material) spriteMat = *image->material;
  // The UI's drawing adds the material's "_AdditiveColor" to the image.
  if (image) image->material = &spriteMat;
  SetAdditive({0.0f, 0.0f, 0.0f, 0.0f});
}

void UISpriteShine::SetAdditive(Color c) { spriteMat.SetColor(kAdditiveColor, c); }

void UISpriteShine::Reset() {
  if (!Object().ActiveInHierarchy()) return;
  SetAdditive({0.0f, 0.0f, 0.0f, 0.0f});
  isShining = false;
}

void UISpriteShine::Shine(Param param) {
  if (isShining || !IsActiveAndEnabled()) return;
  StartRoutine(ShineRoutine(param));
}

Routine UISpriteShine::ShineRoutine(Param param) {
  isShining = true;
  if (param.repeatInterval <= 0.0f) param.repeatInterval = 0.5f;
  const Color black{0.0f, 0.0f, 0.0f, 0.0f};
  while (isShining) {
    if (!param.gradual) {
      SetAdditive(shiningColor);
      co_await WaitSeconds{shiningDuration};
    } else {
      for (float t = 0.0f; t < shiningDuration; t += GetTime().unscaledDeltaTime) {
        SetAdditive(Lerp(shiningColor, black, t / shiningDuration));
        co_await NextFrame{};
      }
    }
    if (!param.doRepeat) break;
    SetAdditive(black);
    co_await WaitSeconds{param.repeatInterval};
  }
  Reset();
}

}  // namespace quobble
