/*
 * Switches one slot between full and empty by enabling its fore image, which is the only record of
 * the state, and plays the matching animator state.
 */
#include "ui/UIHeartLogic.h"

#include "platform/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "ui/UIStateAnimator.h"

namespace quobble {

void UIHeartLogic::OnCreate() {
  myAnimator = Object().GetComponentInChildren<UIStateAnimator>(true);
}

bool UIHeartLogic::Full() const { return foreImage && foreImage->Enabled(); }

void UIHeartLogic::Play(const char* state) {
  if (!myAnimator) myAnimator = Object().GetComponentInChildren<UIStateAnimator>(true);
  if (myAnimator) myAnimator->Play(state);
}

void UIHeartLogic::showHeart() {
  if (foreImage) {
    foreImage->SetEnabled(true);
    foreImage->Object().SetActive(true);
  }
  Play("IdleHeart");
}

void UIHeartLogic::hideHeart() {
  if (foreImage) foreImage->SetEnabled(false);
}

void UIHeartLogic::gainHeart() {
  // A slot that is already full returns here, so passing every slot the new count on each change
  // replays "Popup" only where a heart was really gained.
  if (!foreImage || foreImage->Enabled()) return;
  foreImage->SetEnabled(true);
  Play("Popup");
}

void UIHeartLogic::loseHeart() {
  if (!foreImage || !foreImage->Enabled()) return;
  foreImage->SetEnabled(false);
  Play("LoseHeart");
}

}  // namespace quobble
