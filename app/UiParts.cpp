#include "app/UiParts.h"

#include <algorithm>

#include "localization/MultilanguageAdapter.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"

namespace quobble::ui_parts {
namespace {

// The smallest size a fitted text of `size` shrinks to: `share` of it, but
// never under the readable floor, in the text's own units (each
// `unitScale` canvas units). A text authored under the floor keeps its share.
float LeastSize(float size, float share, float unitScale) {
  const float floor = UIText::kLeastReadableSize / unitScale;
  return size >= floor ? std::max(size * share, floor) : size * share;
}

}  // namespace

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
  t->minSize = LeastSize(size, 0.4f, 1.0f);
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
  text->minSize = LeastSize(size, 0.5f, std::max(root.transform.LocalScale().y, 1e-3f));
  text->color = color;
  text->horizontal = align;
  text->outlineColor = kInk;
  text->outlineWidth = kOutline;
  root.AddComponent<MultilanguageAdapter>();
  return *text;
}

}  // namespace quobble::ui_parts
