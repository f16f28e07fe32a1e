#pragma once
// The display adjustments of a group of languages: another font (scripts the
// default font lacks), another style, or scaled font sizes (languages whose
// texts run longer). Authored in the scene.

#include <string>
#include <vector>

#include "localization/SystemLanguage.h"
#include "platform/FontStyle.h"

namespace quobble {

struct LanguageTextOverride {
  std::vector<SystemLanguage> associatedLanguages;
  bool changeFont = false;
  std::string overrideFont;  // a font of content/Fonts by file name, such as "NotoSansCJKjp-Bold"
  bool changeFontStyle = false;
  FontStyle fontStyle = FontStyle::Normal;
  bool changeSize = false;
  float sizeMult = 1.0f;  // factor on every font size, normally 0.5..2
};

}  // namespace quobble
