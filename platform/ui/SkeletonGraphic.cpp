#include "platform/ui/SkeletonGraphic.h"

#include "platform/Scene.h"
#include "platform/anim/SkeletonDrawing.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace quobble {

void SkeletonGraphic::OnCreate() {
  if (!skeletonData) return;
  skeleton.emplace(*skeletonData);
  SetSkin(skeletonData->FindSkin(initialSkin));
  if (const Animation* a = skeletonData->FindAnimation(startingAnimation))
    state.SetAnimation(0, a, true);
}

void SkeletonGraphic::SetSkin(const Skin* skin) {
  if (!skeleton) return;
  skeleton->SetSkin(skin);
  Pose();
}

void SkeletonGraphic::Play(const std::string& animation, float mix) {
  const Animation* a = skeleton ? skeletonData->FindAnimation(animation) : nullptr;
  if (!a) return;
  TrackEntry* entry = state.SetAnimation(0, a, a->loop);
  if (entry) entry->mixDuration = mix;
  Pose();
}

void SkeletonGraphic::Pose() {
  skeleton->SetToSetupPose();
  state.Apply(*skeleton);
  skeleton->UpdateWorldTransform();
}

void SkeletonGraphic::Update() {
  if (!skeleton) return;
  const Time& time = GetTime();
  state.timeScale = timeScale;
  state.Update(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  Pose();
}

void SkeletonGraphic::Emit(UIDrawContext& context) const {
  const RectTransform* rt = Rect();
  if (!rt || !skeleton || referenceHeight <= 0.0f) return;
  const UIRect& r = rt->rect;
  const float scale = r.Size().y / referenceHeight;  // element units per world unit
  const Vec2 feet{r.Center().x, r.min.y};
  const Vec2 origin = rt->toScreen.Apply(feet);
  const DrawTransform frame{origin, rt->toScreen.Apply(feet + Vec2{scale, 0.0f}) - origin,
                            rt->toScreen.Apply(feet + Vec2{0.0f, scale}) - origin};
  const SpriteAtlas& atlas = context.atlas;
  SkeletonDrawing::Append(
      *skeleton, frame, color,
      [&atlas](const std::string& sprite) -> const SpriteRegion& { return atlas.Get(sprite); },
      context.out);
}

}  // namespace quobble
