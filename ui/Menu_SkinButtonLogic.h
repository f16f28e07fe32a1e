#pragma once
// The menu's skin button: a live preview of the runner that cycles through
// every skin of the catalogue, owned or not, one every `changeDuration`
// seconds, striking a new pose of `artList` at each change, and the count of
// owned skins ("5/27"). Its press opens the skin panel. A skin the skin
// manager applies to the runner (the player's own at start-up, a new choice
// in the carousel) shows on the preview for a whole period, and the cycle
// goes on from its place in the catalogue.

#include <string>
#include <vector>

#include "core/SingleInstance.h"

namespace quobble {

class SkeletonGraphic;
class UIText;
struct Skin;

class Menu_SkinButtonLogic : public SingleInstance<Menu_SkinButtonLogic> {
 public:
  static constexpr float kPoseMix = 0.1f;  // s, cross-fade from one pose to the next

  SkeletonGraphic* mySkeletonView = nullptr;  // the preview
  UIText* skinAmount = nullptr;               // owned / total
  std::vector<std::string> artList;           // animations of the preview's poses
  float changeDuration = 1.2f;                // s between two skins of the preview
  int poseIndex = 0;                          // index in artList of the pose playing
  int index = 0;                              // catalogue index of the skin shown
  float timer = 0.0f;                         // s since the last change
  bool initialized = false;

  // Dresses the preview in `skin` and shows it in the current pose at once.
  void ApplySkin(const Skin* skin);
  void SkinLockChanged(const std::string& ID);
  // The skin manager dressed the runner in `skin`.
  void SkinApplied(const Skin* skin);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine DelayedInit();
  // Plays artList[poseIndex] on track 0, looping, faded in over `mix` s.
  void PlayPose(float mix);
  // A pose index other than poseIndex (the same one with fewer than two poses).
  int NextPoseIndex();
};

}  // namespace quobble
