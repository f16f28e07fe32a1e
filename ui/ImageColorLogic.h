#pragma once
// GraphicColorLogic on the image of its object.

#include "ui/GraphicColorLogic.h"

namespace quobble {

class UIImage;

class ImageColorLogic : public GraphicColorLogic {
 public:
  UIImage* myImage() const;

 protected:
  UIGraphic* FindGraphic() const override;
};

}  // namespace quobble
