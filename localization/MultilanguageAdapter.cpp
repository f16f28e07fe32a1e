#include "localization/MultilanguageAdapter.h"

#include "localization/MultilanguageManager.h"
#include "platform/render/TextRenderer.h"

namespace quobble {

void MultilanguageAdapter::OnCreate() {
  if (!myText) myText = GetComponent<TextRenderer>();
  if (myText) normalSize = myText->fontSize;
}

void MultilanguageAdapter::OnFirstFrame() {
  const MultilanguageManager* languages = MultilanguageManager::Instance();
  if (!languages || !myText) return;
  const LanguageTextOverride& lang = languages->CurrentLanguage();
  if (!lang.changeSize) return;
  myText->fontSize = normalSize * lang.sizeMult;
  minSize *= lang.sizeMult;
  maxSize *= lang.sizeMult;
}

}  // namespace quobble
