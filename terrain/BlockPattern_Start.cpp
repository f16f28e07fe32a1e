/*
 * Dresses the start of a run with pooled labels: three count-down texts and a flag image, each
 * tied to an anchor of the pattern. OnEnable looks up the text template once, then passes each
 * anchor through SpawnLabel, which skips whatever is missing, so one absent anchor or template
 * does not stop the others.
 */
#include "terrain/BlockPattern_Start.h"

#include "core/ObjectPool.h"
#include "localization/TextDatabase.h"
#include "platform/Scene.h"
#include "ui/UILogic.h"
#include "ui/UIManager.h"

namespace quobble {

SceneObject* BlockPattern_Start::SpawnLabel(const ObjectTemplate* recipe, Transform* anchor,
                                            Vec3 offset) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !recipe || !anchor) return nullptr;
  SceneObject* label = pool->Spawn(recipe, {0.0f, 0.0f, 0.0f}, 0.0f, UIManager::WorldCanvas());
  if (!label) return nullptr;
  if (UILogic* follow = label->GetComponent<UILogic>()) {
    follow->AttachedObject = &anchor->Owner();
    follow->offset = offset;
  }
  // Placed at once as well as attached, so the label does not depend on its follower having run to
  // leave the origin.
  label->transform.SetPosition(anchor->Position() + offset);
  return label;
}

void BlockPattern_Start::OnEnable() {
  BlockPattern::OnEnable();
  // The lookup is repeated on later enables only while it has found nothing.
  if (!textObject) textObject = GetScene().FindTemplate(kCountdownTemplate);
  const TextData& texts = UIManager::CurrentTexts();
  const std::pair<Transform*, const std::string*> counts[] = {
      {position1, &texts.start3}, {position2, &texts.start2}, {position3, &texts.start1}};
  for (const auto& [anchor, text] : counts)
    if (SceneObject* label = SpawnLabel(textObject, anchor, textOffset))
      if (UILogic* logic = label->GetComponent<UILogic>()) logic->setText(*text);
  if (SceneObject* image = SpawnLabel(imageObject, flag, imageOffset))
    if (UILogic* logic = image->GetComponent<UILogic>()) logic->setImage(flagSprite);
}

}  // namespace quobble
