#include "localization/MultilanguageAdapter.h"

#include <algorithm>
#include <cmath>

#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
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
  normalFont = myText->font;
  normalFontStyle = myText->fontStyle;
}

// The language may have changed while the display was inactive.
void MultilanguageAdapter::OnEnable() {
  TextDatabase::OnLanguageChanged.Subscribe(this, &MultilanguageAdapter::Apply);
  if (applied) Apply();
}

void MultilanguageAdapter::OnDisable() { TextDatabase::OnLanguageChanged.Unsubscribe(this); }

void MultilanguageAdapter::OnFirstFrame() { Apply(); }

// A display this adapter never changed keeps what it has (its code may size
// it); one it changed for an earlier language gets its authored values back.
void MultilanguageAdapter::Apply() {
  const MultilanguageManager* languages = MultilanguageManager::Instance();
  if (!languages || !myText) return;
  applied = true;
  const LanguageTextOverride& lang = languages->CurrentLanguage();
  if (lang.changeSize || sized) {
    const float factor = lang.changeSize ? lang.sizeMult : 1.0f;
    myText->fontSize = lang.changeSize ? ScaledSize(normalSize, factor) : normalSize;
    // A language's smaller factor shrinks no text under the readable floor.
    const float scaled = lang.changeSize ? ScaledSize(minSize, factor) : minSize;
    myText->minSize = minSize >= UIText::kLeastReadableSize
                          ? std::max(scaled, UIText::kLeastReadableSize)
                          : scaled;
    myText->maxSize = lang.changeSize ? ScaledSize(maxSize, factor) : maxSize;
    sized = lang.changeSize;
  }
  if (lang.changeFont || fontChanged) {
    myText->font = lang.changeFont ? lang.overrideFont : normalFont;
    fontChanged = lang.changeFont;
  }
  if (lang.changeFontStyle || styleChanged) {
    myText->fontStyle = lang.changeFontStyle ? lang.fontStyle : normalFontStyle;
    styleChanged = lang.changeFontStyle;
  }
}

}  // namespace quobble
