#include "ui/UI_SkinUnlockIngame.h"

#include "core/ObjectPool.h"
#include "localization/MultilanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "skins/SkinData.h"
#include "ui/UIManager.h"

namespace quobble {

void UI_SkinUnlockIngame::OnCreate() {
  normalScale = GetTransform().LocalScale();
  if (text_next) text_next->SetText(UIManager::CurrentTexts().skin_next);
}

void UI_SkinUnlockIngame::OnEnable() {
  lifetime = duration;
  GetTransform().SetLocalScale(normalScale);
  StartRoutine(PopIn());
}

void UI_SkinUnlockIngame::SetData(const SkinData& skinData) {
  if (skinImage) skinImage->sprite = skinData.SpriteID();
  if (text_text)
    text_text->SetText(
        TextFormat::Format(MultilanguageManager::CurrentCulture(), "{0}", {skinData.requirement}) +
        UIManager::CurrentTexts().skin_requirementDistanceSuffix);
  if (text_next) text_next->SetText(UIManager::CurrentTexts().skin_next);
}

Routine UI_SkinUnlockIngame::PopIn() {
  for (float t = 0.0f; lifetime > 0.0f; t += GetTime().deltaTime) {
    const float k = animCurve.Evaluate(Clamp01(duration > 0.0f ? t / duration : 1.0f));
    GetTransform().SetLocalScale(normalScale * k);
    co_await NextFrame{};
  }
  GetTransform().SetLocalScale(Vec3{});
}

void UI_SkinUnlockIngame::LateUpdate() {
  UILogic::LateUpdate();
  if (!Object().ActiveSelf()) return;
  if (lifetime <= 0.0f) {
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&Object());
    return;
  }
  lifetime -= GetTime().deltaTime;
}

}  // namespace quobble
