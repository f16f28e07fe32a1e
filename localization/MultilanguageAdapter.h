#pragma once
// Applies the game language's display adjustments to one text display on
// its first frame, again at every language change (and, for a display that
// was inactive then, when it is enabled again): the size factor (so that languages with longer
// texts still fit where English fits), the font (scripts the default font lacks, and the right Han
// forms for each CJK language) and the font style. The display's authored size, font and style are
// remembered on creation, so a language without adjustments gets them back. The bounds of the
// display's automatic size are scaled the same way.

#include <string>

#include "platform/Component.h"
#include "platform/ui/UIText.h"

namespace quobble {

class MultilanguageAdapter : public Component {
 public:
  UIText* myText = nullptr;  // the display; the object's own when unset
  float normalSize = 0.0f;   // the display's font size as authored, canvas units per em
  float minSize = 0.0f;      // the display's automatic-size bounds as authored
  float maxSize = 0.0f;
  std::string normalFont;  // the display's font as authored; empty = the default
  FontStyle normalFontStyle = FontStyle::Bold;

  // `size` × `factor` truncated toward zero to whole points (21 × 1.5 = 31).
  // A product that float rounding puts a hair below a whole number counts as
  // that number (10 × 0.7 = 7).
  static float ScaledSize(float size, float factor);

  // Sets the display's size, font and style for the current language.
  void Apply();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

 private:
  bool applied = false;  // Apply has run: the first frame has passed
  // What the current language changed of the display.
  bool sized = false;
  bool fontChanged = false;
  bool styleChanged = false;
};

}  // namespace quobble
