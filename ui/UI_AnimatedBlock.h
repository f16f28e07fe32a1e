#pragma once
// A panel that slides between its visible place and a place off screen, over
// animationDuration on the shared easing curve. A new order during a slide
// turns it round from where it is, for a whole duration. Hidden by a slide
// means the block's canvas switch is off; hidden at once leaves it on.

#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class Canvas;

class UI_AnimatedBlock : public Component {
 public:
  enum class hiddenDir { up = 0, down = 1, left = 2, right = 3 };
  static constexpr float sWidth = 2436.0f;  // canvas units, the hiding distances
  static constexpr float sHeight = 1125.0f;

  hiddenDir hideDirection = hiddenDir::left;
  bool startHidden = false;
  float overrideHiddenPositionMult = 1.0f;
  float animationDuration = 0.95f;                 // s, scaled
  const AnimationCurve* animationCurve = nullptr;  // normalized time to 0..1; none: linear

  void Show(bool animate);
  void Hide(bool animate);
  void StartAnimation(Vec3 destination);
  // Moves the visible place (a layout that follows the screen's shape) and
  // the hidden place with it; the block goes or keeps sliding to its new one.
  void SetVisiblePosition(Vec3 position);

  bool IsAnimating() const { return isAnimating; }
  bool IsHiding() const { return isHiding; }
  Vec3 VisiblePosition() const { return visiblePosition; }
  Vec3 HiddenPosition() const { return hiddenPosition; }

  void OnCreate() override;
  void OnDisable() override { isAnimating = false; }

 private:
  Routine SlideRoutine();
  Vec3 HiddenFrom(Vec3 visible) const;
  void SetCanvas(bool on);

  Canvas* myCanvas = nullptr;
  Vec3 visiblePosition, hiddenPosition;
  Vec3 startPos, destPos;
  float animationTimer = 0.0f;  // s
  bool isAnimating = false;
  bool isHiding = false;
};

}  // namespace quobble
