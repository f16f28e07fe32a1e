#include "app/UiParts.h"

#include <algorithm>

#include "localization/MultilanguageAdapter.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"

namespace quobble::ui_parts {

RectTransform& Element(Scene& scene, const std::string& name, Transform& parent, bool active) {
  SceneObject& object = scene.CreateObject(name, &parent);
  object.SetActive(active);
  return *object.AddComponent<RectTransform>();
}

UIText& AddText(RectTransform& rt, const std::string& text, float size, UIHorizontal align,
                bool localized) {
  UIText* t = rt.Object().AddComponent<UIText>();
  t->SetText(text);
  t->fontSize = size;
  t->autoSize = true;
  t->maxSize = size;
  // Shrinks to fit down to 40 %, never under the readable floor.
  t->minSize = size >= UIText::kLeastReadableSize
                   ? std::max(size * 0.4f, UIText::kLeastReadableSize)
                   : size * 0.4f;
  t->horizontal = align;
  t->color = kPaper;
  t->outlineColor = kInk;
  t->outlineWidth = kOutline;
  if (localized) rt.Object().AddComponent<MultilanguageAdapter>();
  return *t;
}

UIText& AddWorldLabel(SceneObject& root, float size, Color color, Vec2 boxEms, UIHorizontal align) {
  RectTransform* rt = root.AddComponent<RectTransform>();
  rt->sizeDelta = boxEms * size;
  UIText* text = root.AddComponent<UIText>();
  text->fontSize = size;
  text->autoSize = true;
  text->maxSize = size;
  text->minSize = size * 0.5f;
  text->color = color;
  text->horizontal = align;
  text->outlineColor = kInk;
  text->outlineWidth = kOutline;
  root.AddComponent<MultilanguageAdapter>();
  return *text;
}

}  // namespace quobble::ui_parts
