#pragma once
// A sprite of the atlas stretched over the element's rectangle, tinted by its
// colour. With a nine-slice border the corners keep their size and the edges
// and middle stretch (panels, buttons).

#include <string>

#include "platform/ui/UIGraphic.h"

namespace quobble {

class UIImage : public UIGraphic {
 public:
  // Room for any sprite name, so that a pooled image shown with another
  // picture during play does not allocate.
  UIImage() { sprite.reserve(31); }

  std::string sprite = "white";
  // Nine-slice border of the sprite in its own pixels (left, bottom, right,
  // top); all 0 stretches the whole sprite.
  float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;
  // Canvas units per sprite pixel of the border.
  float borderScale = 1.0f;
  bool preserveAspect = false;  // fit the sprite's aspect inside the rectangle

  void SetBorder(float all) { borderLeft = borderBottom = borderRight = borderTop = all; }
  bool Sliced() const { return borderLeft + borderBottom + borderRight + borderTop > 0.0f; }

  const char* Kind() const override { return "image"; }
  void Emit(UIDrawContext& context) const override;
};

}  // namespace quobble
