#pragma once
// One heart slot of the HUD: an empty-heart background and a full heart over
// it. The heart is full while its fore image is enabled; gaining and losing
// play the slot's "Popup" and "LoseHeart" states, showing plays "IdleHeart".

namespace quobble {
class UIImage;
class UIStateAnimator;
}  // namespace quobble

#include "platform/Component.h"

namespace quobble {

class UIHeartLogic : public Component {
 public:
  UIImage* backImage = nullptr;
  UIImage* foreImage = nullptr;

  void showHeart();
  void hideHeart();
  void gainHeart();
  void loseHeart();
  bool Full() const;

  void OnCreate() override;
  void OnEnable() override { showHeart(); }

 private:
  void Play(const char* state);
  UIStateAnimator* myAnimator = nullptr;
};

}  // namespace quobble
