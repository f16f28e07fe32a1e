#pragma once
// Places the powerup's name and description by the powerup button: right of
// the menu's left block, level with the button, or lower, just under the start
// prompt's lines where they would otherwise cross them, and never below the
// safe area. Measured in screen pixels from the last layout (one frame
// behind, as every layout-driven placement); moves its element's anchored
// position only.

#include "platform/Component.h"

namespace quobble {

class RectTransform;
class UIText;

class Menu_PowerupTextFit : public Component {
 public:
  RectTransform* block = nullptr;   // the left block the button sits in
  RectTransform* button = nullptr;  // the powerup button: this element's parent
  UIText* prompt = nullptr;         // the start prompt
  UIText* name = nullptr;           // children of this element
  UIText* desc = nullptr;
  float margin = 24.0f;  // canvas units kept from the block, the prompt and the safe area

  void LateUpdate() override;
};

}  // namespace quobble
