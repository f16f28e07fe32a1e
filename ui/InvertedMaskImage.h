#pragma once
// An image drawn only outside the masks of its canvas; its material compares
// the stencil with not-equal ("_StencilComp" 6).

#include "platform/render/Material.h"
#include "platform/ui/UIImage.h"

namespace quobble {

class InvertedMaskImage : public UIImage {
 public:
  static constexpr int kNotEqual = 6;
  InvertedMaskImage() {
    invertedMask = true;
    maskMaterial.SetInt("_StencilComp", kNotEqual);
    material = &maskMaterial;
  }

 private:
  Material maskMaterial{"sprite"};
};

}  // namespace quobble
