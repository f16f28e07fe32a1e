#pragma once
// The next-skin badge over the runner: the skin's picture, "NEXT" and the
// distance that earns it. It pops in by its curve over `duration` seconds
// and goes back to the pool when its life ends or the runner is gone.

#include <string>

#include "platform/AnimationCurve.h"
#include "ui/UILogic.h"

namespace quobble {

class SkinData;
class UIImage;
class UIText;

class UI_SkinUnlockIngame : public UILogic {
 public:
  UIImage* skinImage = nullptr;
  UIText* text_text = nullptr;  // the distance requirement
  UIText* text_next = nullptr;  // "NEXT", may be none
  float duration = 2.0f;        // s, the pop-in and the badge's life
  AnimationCurve animCurve =
      AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);  // scale by time 0..1
  float lifetime = 2.0f;                                  // s left
  Vec3 normalScale{1.0f, 1.0f, 1.0f};

  // The skin's picture and its requirement as plain digits and the suffix ("20000m").
  void SetData(const SkinData& skinData);

  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  Routine PopIn();
};

}  // namespace quobble
