#pragma once
// GraphicColorLogic on the text of its object.

#include "ui/GraphicColorLogic.h"

namespace quobble {

class UIText;

class TextColorLogic : public GraphicColorLogic {
 public:
  UIText* myText() const;

 protected:
  UIGraphic* FindGraphic() const override;
};

}  // namespace quobble
