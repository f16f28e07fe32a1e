#include "app/SceneAssembly.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"

namespace quobble {
namespace {

// German and Portuguese labels run about a tenth longer than English ones in
// the same fixed boxes; the scripts without Latin capitals need a font that
// has them.
std::vector<LanguageTextOverride> AuthoredOverrides() {
  LanguageTextOverride longerTexts;
  longerTexts.associatedLanguages = {SystemLanguage::German, SystemLanguage::Portuguese};
  longerTexts.changeSize = true;
  longerTexts.sizeMult = 0.9f;

  LanguageTextOverride cjk;
  cjk.associatedLanguages = {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified,
                             SystemLanguage::ChineseTraditional, SystemLanguage::Japanese,
                             SystemLanguage::Korean};
  cjk.changeFont = true;
  cjk.overrideFont = "Noto Sans CJK SC:bold";

  LanguageTextOverride thai;
  thai.associatedLanguages = {SystemLanguage::Thai};
  thai.changeFont = true;
  thai.overrideFont = "Noto Sans Thai:bold";
  thai.changeSize = true;
  thai.sizeMult = 1.1f;  // the script's marks stack; a little larger stays legible
  return {longerTexts, cjk, thai};
}

}  // namespace

// The device's language and culture with their display adjustments, then the
// texts of that language: before the director, whose displays read them.
void AssembleLocalization(Scene& scene, const Options& options, RunSummary& summary) {
  SceneObject& languageObject = scene.CreateObject("MultilanguageManager");
  languageObject.SetActive(false);
  MultilanguageManager* languages = languageObject.AddComponent<MultilanguageManager>();
  languages->languageOverride = options.language;
  languages->overrideList = AuthoredOverrides();
  languageObject.SetActive(true);

  scene.CreateObject("TextDatabase").AddComponent<TextDatabase>();
  summary.Add("language", [languages] {
    return std::string(SystemLanguageName(languages->currentSystemLanguage));
  });
}

}  // namespace quobble
