#pragma once
// The menu's skin button: a live preview that cycles through every skin of
// the catalogue, owned or not, one every `changeDuration` seconds, and the
// count of owned skins ("5/27"). Its press opens the skin panel. The
// preview is the skin's picture; a skin the skin manager applies shows until
// the next change.

#include <string>

#include "core/SingleInstance.h"

namespace quobble {

class UIImage;
class UIText;

class Menu_SkinButtonLogic : public SingleInstance<Menu_SkinButtonLogic> {
 public:
  UIImage* mySkeletonView = nullptr;  // the preview
  UIText* skinAmount = nullptr;       // owned / total
  float changeDuration = 1.2f;        // s between two skins of the preview
  int index = 0;                      // catalogue index of the skin shown
  float timer = 0.0f;                 // s since the last change
  bool initialized = false;

  // Shows `spriteID`, the picture of the skin applied.
  void ApplySkin(const std::string& spriteID);
  void SkinLockChanged(const std::string& ID);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine DelayedInit();
};

}  // namespace quobble
