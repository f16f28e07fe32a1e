#pragma once
// A text drawn only outside the masks of its canvas; its material compares
// the stencil with not-equal ("_StencilComp" 6).

#include "platform/render/Material.h"
#include "platform/ui/UIText.h"

namespace quobble {

class InvertedMaskText : public UIText {
 public:
  static constexpr int kNotEqual = 6;
  InvertedMaskText() {
    invertedMask = true;
    maskMaterial.SetInt("_StencilComp", kNotEqual);
    material = &maskMaterial;
  }

 private:
  Material maskMaterial{"ui_text"};
};

}  // namespace quobble
