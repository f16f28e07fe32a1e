#pragma once
// A skeleton shown in the UI (the menu's skin button, the skin carousel): it
// plays one looping animation and draws into its element's rectangle, feet
// on the bottom edge, scaled so that `referenceHeight` world units of the
// figure fill the rectangle's height. Posed in Update like a scene skeleton.

#include <memory>
#include <optional>
#include <string>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/ui/UIGraphic.h"

namespace quobble {

class SkeletonGraphic : public UIGraphic {
 public:
  std::shared_ptr<const SkeletonData> skeletonData;  // set before the first enable
  std::string initialSkin;
  std::string startingAnimation;  // looped; empty: the setup pose
  float referenceHeight = 1.1f;   // world units of the figure that fill the rectangle
  float timeScale = 1.0f;
  bool useUnscaledTime = true;  // the menu keeps moving while the game is paused

  bool Valid() const { return skeleton.has_value(); }
  Skeleton& GetSkeleton() { return *skeleton; }
  AnimationState& State() { return state; }
  // Shows the skin: the skeleton's slots back to their setup attachments in
  // it, and the animation playing applied again so the change shows at once.
  void SetSkin(const Skin* skin);
  // Plays `animation` on track 0, faded in from what played over `mix` s (0:
  // at once): looping when it is meant to loop, otherwise held on its last
  // frame (a pose). An unknown name changes nothing.
  void Play(const std::string& animation, float mix);

  const char* Kind() const override { return "skeleton"; }
  void Emit(UIDrawContext& context) const override;
  void OnCreate() override;
  void Update() override;

 private:
  // The setup pose with the tracks applied, then the bones' world transforms.
  void Pose();

  std::optional<Skeleton> skeleton;
  AnimationState state;
};

}  // namespace quobble
