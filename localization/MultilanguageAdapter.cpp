#include "localization/MultilanguageAdapter.h"

#include <algorithm>
#include <cmath>

#include "localization/MultilanguageManager.h"
#include "platform/ui/UIText.h"

namespace quobble {

float MultilanguageAdapter::ScaledSize(float size, float factor) {
  constexpr float kRounding = 1e-5f;  // relative: far below a point at any text size
  return std::trunc(size * factor * (1.0f + kRounding));
}

void MultilanguageAdapter::OnCreate() {
  if (!myText) myText = GetComponent<UIText>();
  if (!myText) return;
  normalSize = myText->fontSize;
  minSize = myText->minSize;
  maxSize = myText->maxSize;
}

void MultilanguageAdapter::OnFirstFrame() {
  const MultilanguageManager* languages = MultilanguageManager::Instance();
  if (!languages || !myText) return;
  const LanguageTextOverride& lang = languages->CurrentLanguage();
  if (lang.changeSize) {
    myText->fontSize = ScaledSize(normalSize, lang.sizeMult);
    // A language's smaller factor shrinks no text under the readable floor.
    const float scaled = ScaledSize(minSize, lang.sizeMult);
    myText->minSize = minSize >= UIText::kLeastReadableSize
                          ? std::max(scaled, UIText::kLeastReadableSize)
                          : scaled;
    myText->maxSize = ScaledSize(maxSize, lang.sizeMult);
  }
  if (lang.changeFont) myText->font = lang.overrideFont;
  if (lang.changeFontStyle) myText->fontStyle = lang.fontStyle;
}

}  // namespace quobble
