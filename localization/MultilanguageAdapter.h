#pragma once
// Applies the device language's display adjustments to one text display on
// its first frame: the size factor (so that languages with longer texts still
// fit where English fits), the font (scripts the default font lacks, and the
// right Han forms for each CJK language) and the font style. The display's
// authored size is remembered on creation.
//
// Pending: the UI toolkit's screen-space text, whose automatic size gives
// minSize and maxSize; until it lands the adapter adjusts the world-space
// TextRenderer and keeps minSize and maxSize as authored on the adapter.

#include "platform/Component.h"

namespace quobble {

class TextRenderer;

class MultilanguageAdapter : public Component {
 public:
  TextRenderer* myText = nullptr;  // the display; the object's own when unset
  float normalSize = 0.0f;         // points per em, as authored
  float minSize = 0.0f;            // bounds of an automatic size, as authored
  float maxSize = 0.0f;

  // `size` × `factor` truncated toward zero to whole points (21 × 1.5 = 31).
  // A product that float rounding puts a hair below a whole number counts as
  // that number (10 × 0.7 = 7).
  static float ScaledSize(float size, float factor);

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace quobble
