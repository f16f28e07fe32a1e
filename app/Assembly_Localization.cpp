#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/SceneAssembly.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/Log.h"

namespace quobble {
namespace {

// Size factors of the languages whose texts run longer than English in the
// same boxes (German and Portuguese by about a tenth), or whose script needs
// more room to stay legible (Thai's stacked marks). Whole-point sizes are
// truncated from these products.
std::map<SystemLanguage, float> AuthoredSizeFactors() {
  return {{SystemLanguage::German, 0.9f},
          {SystemLanguage::Portuguese, 0.9f},
          {SystemLanguage::Thai, 1.1f}};
}

// The font of each language that needs its own: the "languages" of
// Fonts/fonts.json, the same table the font tool cuts the fonts by.
std::map<SystemLanguage, std::string> LanguageFonts(const Resources& content) {
  const std::string path = "Fonts/fonts.json";
  std::map<SystemLanguage, std::string> fonts;
  const nlohmann::json root =
      nlohmann::json::parse(content.ReadText(path).value_or(""), nullptr, false);
  if (!root.is_object() || !root.contains("languages") || !root["languages"].is_object()) {
    Log::Error(path + " has no \"languages\" table; every language draws with the default font");
    return fonts;
  }
  for (const auto& [name, font] : root["languages"].items()) {
    const SystemLanguage language = SystemLanguageOfName(name);
    if (language == SystemLanguage::Unknown || !font.is_string())
      Log::Warning(path + ": the font of '" + name + "' is ignored");
    else
      fonts[language] = font.get<std::string>();
  }
  return fonts;
}

// One record per font and size factor, naming every language that takes them.
std::vector<LanguageTextOverride> AuthoredOverrides(const Resources& content) {
  const std::map<SystemLanguage, float> sizes = AuthoredSizeFactors();
  const std::map<SystemLanguage, std::string> fonts = LanguageFonts(content);
  std::map<std::pair<std::string, float>, LanguageTextOverride> records;
  for (int i = 0; i < kSystemLanguageCount; ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    const auto font = fonts.find(language);
    const auto size = sizes.find(language);
    if (font == fonts.end() && size == sizes.end()) continue;
    const std::string fontName = font == fonts.end() ? std::string() : font->second;
    const float factor = size == sizes.end() ? 1.0f : size->second;
    LanguageTextOverride& record = records[{fontName, factor}];
    record.associatedLanguages.push_back(language);
    record.changeFont = !fontName.empty();
    record.overrideFont = fontName;
    record.changeSize = size != sizes.end();
    record.sizeMult = factor;
  }
  std::vector<LanguageTextOverride> list;
  for (auto& [key, record] : records) list.push_back(std::move(record));
  return list;
}

}  // namespace

// The device's language and culture with their display adjustments, then the
// texts of that language: before the director, whose displays read them.
void AssembleLocalization(Scene& scene, const Options& options, RunSummary& summary) {
  SceneObject& languageObject = scene.CreateObject("MultilanguageManager");
  MultilanguageManager* languages = languageObject.AddComponent<MultilanguageManager>();
  languages->languageOverride = options.language;
  languages->overrideList = AuthoredOverrides(scene.resources);

  scene.CreateObject("TextDatabase").AddComponent<TextDatabase>();
  summary.Add("language", [languages] {
    return std::string(SystemLanguageName(languages->currentSystemLanguage));
  });
}

}  // namespace quobble
