#pragma once
// The black cover over the screen at launch: opaque until the texts and the
// director are ready, then holdDuration more, then it fades out over
// fadeInDuration (scaled seconds) and switches itself off.

#include "platform/Component.h"

namespace quobble {

class UIImage;

class UI_MenuFader : public Component {
 public:
  UIImage* image = nullptr;     // full-screen; none: the image of this object
  float holdDuration = 0.2f;    // s
  float fadeInDuration = 0.4f;  // s

  void OnCreate() override;

 private:
  Routine FadeRoutine();
};

}  // namespace quobble
