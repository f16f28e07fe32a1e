#pragma once
// The rectangle of a UI element, placed in its parent's rectangle by anchors
// and a pivot. The element's object's local position (x, y) is the pivot's
// offset from the anchors' reference point, in canvas units; its local scale
// and rotation scale and turn the element about the pivot. Children draw after
// their parent and in sibling order.
//
// The canvas lays its elements out (Canvas::Layout) before they are drawn,
// hit or dumped; `rect`, `toCanvas` and `toScreen` hold the last layout.

#include "platform/Component.h"
#include "platform/ui/UIRect.h"

namespace quobble {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rectangle
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};          // 0..1 of the element's own rectangle
  Vec2 sizeDelta{100.0f, 100.0f};  // canvas units added to the anchors' span

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Anchors and pivot at one point of the parent: a fixed-size element.
  void Anchor(Vec2 anchorAndPivot, Vec2 size, Vec2 position = {0.0f, 0.0f});
  // Anchors spanning a part of the parent, with margins (canvas units) inside it.
  void Stretch(Vec2 min = {0.0f, 0.0f}, Vec2 max = {1.0f, 1.0f}, float margin = 0.0f);

  // Places this element in a parent rectangle; returns the map from this
  // element's local space to the parent's.
  UIAffine LocalToParent(const UIRect& parentRect);

  // [Layout results]
  UIRect rect;           // local: the pivot is the origin
  UIAffine toScreen;     // local to screen pixels
  bool laidOut = false;  // false until the element's canvas first laid it out
  UIRect ScreenBounds() const { return toScreen.Bounds(rect); }
};

}  // namespace quobble
