#include "ui/UIAdapter.h"

#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIScreen.h"

namespace quobble {

void UIAdapter::OnCreate() {
  Panel = GetComponent<RectTransform>();
  NormalArea = UIScreen::From(GetScene().screen).Full();
  Refresh();
}

UIRect UIAdapter::GetSafeArea() const {
  const UIScreen screen = UIScreen::From(GetScene().screen);
  UIRect r = screen.safeArea;
  if (!horizontalAdjustment) r.min.x = 0.0f, r.max.x = float(screen.width);
  if (!verticalAdjustment) r.min.y = 0.0f, r.max.y = float(screen.height);
  return r;
}

void UIAdapter::Refresh() {
  const UIRect r = GetSafeArea();
  if (!(r == LastSafeArea)) ApplySafeArea(r);
}

void UIAdapter::ApplySafeArea(const UIRect& r) {
  LastSafeArea = r;
  if (!Panel) return;
  const UIScreen screen = UIScreen::From(GetScene().screen);
  const Vec2 size{float(screen.width), float(screen.height)};
  Panel->anchorMin = {r.min.x / size.x, r.min.y / size.y};
  Panel->anchorMax = {r.max.x / size.x, r.max.y / size.y};
}

}  // namespace quobble
