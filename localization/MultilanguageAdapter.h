#pragma once
// Applies the device language's display adjustments to one text display on
// its first frame: the size factor (so that languages with longer texts still
// fit where English fits), the font (scripts the default font lacks, and the
// right Han forms for each CJK language) and the font style. The display's
// authored size is remembered on creation.
// The bounds of the display's automatic size are scaled the same way.

#include "platform/Component.h"

namespace quobble {

class UIText;

class MultilanguageAdapter : public Component {
 public:
  UIText* myText = nullptr;  // the display; the object's own when unset
  float normalSize = 0.0f;   // the display's font size as authored, canvas units per em
  float minSize = 0.0f;      // the display's automatic-size bounds as authored
  float maxSize = 0.0f;

  // `size` × `factor` truncated toward zero to whole points (21 × 1.5 = 31).
  // A product that float rounding puts a hair below a whole number counts as
  // that number (10 × 0.7 = 7).
  static float ScaledSize(float size, float factor);

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace quobble
