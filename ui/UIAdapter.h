#pragma once
// Fits a panel (a direct child of a screen-space canvas) to the screen's safe
// area: its anchors follow the safe area horizontally, vertically or both,
// checked every frame and applied when the area changes.

#include "platform/Component.h"
#include "platform/ui/UIRect.h"

namespace quobble {

class RectTransform;

class UIAdapter : public Component {
 public:
  bool horizontalAdjustment = true;
  bool verticalAdjustment = true;

  void Refresh();
  // Pixels, origin bottom left, as (min, max).
  UIRect GetSafeArea() const;
  void ApplySafeArea(const UIRect& r);

  void OnCreate() override;
  void Update() override { Refresh(); }

 private:
  RectTransform* Panel = nullptr;
  UIRect LastSafeArea;
  UIRect NormalArea;
};

}  // namespace quobble
