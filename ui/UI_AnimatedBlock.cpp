#include "ui/UI_AnimatedBlock.h"

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "ui/UIManager.h"

namespace quobble {

void UI_AnimatedBlock::OnCreate() {
  myCanvas = GetComponent<Canvas>();
  if (UIManager* ui = UIManager::Instance()) {
    animationDuration = UIManager::animationDuration;
    if (!animationCurve) animationCurve = &ui->sideBlockAnimationCurve;
  }
  visiblePosition = GetTransform().LocalPosition();
  hiddenPosition = HiddenFrom(visiblePosition);
  if (startHidden) {
    GetTransform().SetLocalPosition(hiddenPosition);
    SetCanvas(false);
    isHiding = true;
  }
}

Vec3 UI_AnimatedBlock::HiddenFrom(Vec3 visible) const {
  const bool vertical = hideDirection == hiddenDir::up || hideDirection == hiddenDir::down;
  const Vec3 dir = hideDirection == hiddenDir::up     ? Vec3{0.0f, 1.0f, 0.0f}
                   : hideDirection == hiddenDir::down ? Vec3{0.0f, -1.0f, 0.0f}
                   : hideDirection == hiddenDir::left ? Vec3{-1.0f, 0.0f, 0.0f}
                                                      : Vec3{1.0f, 0.0f, 0.0f};
  return visible + dir * ((vertical ? sHeight : sWidth) * overrideHiddenPositionMult);
}

void UI_AnimatedBlock::SetVisiblePosition(Vec3 position) {
  visiblePosition = position;
  hiddenPosition = HiddenFrom(position);
  const Vec3 target = isHiding ? hiddenPosition : visiblePosition;
  if (isAnimating)
    destPos = target;
  else
    GetTransform().SetLocalPosition(target);
}

void UI_AnimatedBlock::SetCanvas(bool on) {
  if (myCanvas) myCanvas->SetEnabled(on);
}

void UI_AnimatedBlock::Show(bool animate) {
  isHiding = false;
  SetCanvas(true);
  if (animate)
    StartAnimation(visiblePosition);
  else
    GetTransform().SetLocalPosition(visiblePosition);
}

void UI_AnimatedBlock::Hide(bool animate) {
  isHiding = true;
  if (animate)
    StartAnimation(hiddenPosition);
  else
    GetTransform().SetLocalPosition(hiddenPosition);
}

void UI_AnimatedBlock::StartAnimation(Vec3 destination) {
  startPos = GetTransform().LocalPosition();
  destPos = destination;
  animationTimer = 0.0f;
  if (!IsActiveAndEnabled()) {  // switched off: no slide to watch
    GetTransform().SetLocalPosition(destination);
    if (isHiding) SetCanvas(false);
    return;
  }
  if (!isAnimating) StartRoutine(SlideRoutine());
}

Routine UI_AnimatedBlock::SlideRoutine() {
  isAnimating = true;
  while (animationTimer < animationDuration) {
    const float t = animationTimer / animationDuration;
    const float eased = Clamp01(animationCurve ? animationCurve->Evaluate(t) : t);
    GetTransform().SetLocalPosition(Lerp(startPos, destPos, eased));
    animationTimer += GetTime().deltaTime;
    co_await NextFrame{};
  }
  if (isHiding) SetCanvas(false);
  GetTransform().SetLocalPosition(destPos);
  isAnimating = false;
}

}  // namespace quobble
