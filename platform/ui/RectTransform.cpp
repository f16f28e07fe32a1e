#include "platform/ui/RectTransform.h"

#include "platform/Transform.h"

namespace quobble {

Vec2 RectTransform::AnchoredPosition() const { return GetTransform().LocalPosition().XY(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
  const Vec3 old = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::Anchor(Vec2 anchorAndPivot, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = pivot = anchorAndPivot;
  sizeDelta = size;
  SetAnchoredPosition(position);
}

void RectTransform::Stretch(Vec2 min, Vec2 max, float margin) {
  anchorMin = min;
  anchorMax = max;
  pivot = {0.5f, 0.5f};
  sizeDelta = {-2.0f * margin, -2.0f * margin};
  SetAnchoredPosition({0.0f, 0.0f});
}

UIAffine RectTransform::LocalToParent(const UIRect& parentRect) {
  const Vec2 ps = parentRect.Size();
  const Vec2 lo{parentRect.min.x + ps.x * anchorMin.x, parentRect.min.y + ps.y * anchorMin.y};
  const Vec2 hi{parentRect.min.x + ps.x * anchorMax.x, parentRect.min.y + ps.y * anchorMax.y};
  const Vec2 size = hi - lo + sizeDelta;
  const Vec2 at = lo + Vec2{(hi.x - lo.x) * pivot.x, (hi.y - lo.y) * pivot.y} + AnchoredPosition();
  rect = {{-pivot.x * size.x, -pivot.y * size.y},
          {(1.0f - pivot.x) * size.x, (1.0f - pivot.y) * size.y}};
  const Transform& t = GetTransform();
  const Vec3 s = t.LocalScale();
  const Vec2 ex = Rotate({s.x, 0.0f}, t.LocalRotation());
  const Vec2 ey = Rotate({0.0f, s.y}, t.LocalRotation());
  return {at, ex, ey};
}

}  // namespace quobble
