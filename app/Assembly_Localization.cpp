#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/SceneAssembly.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/Log.h"

namespace quobble {
namespace {

constexpr const char* kFontConfig = "Fonts/fonts.json";

nlohmann::json FontConfig(const Resources& content) {
  return nlohmann::json::parse(content.ReadText(kFontConfig).value_or(""), nullptr, false);
}

// The size factor of each language whose texts run longer than English in
// the same boxes (German by about a tenth), or whose script inks smaller
// than the Latin capitals at one em size: the "sizes" of Fonts/fonts.json.
// Factors outside 0.5..2 or of unknown languages are logged and ignored.
// Whole-point sizes are truncated from these products.
std::map<SystemLanguage, float> SizeFactors(const nlohmann::json& root) {
  std::map<SystemLanguage, float> sizes;
  if (!root.is_object() || !root.contains("sizes")) return sizes;
  if (!root["sizes"].is_object()) {
    Log::Warning(std::string(kFontConfig) + ": \"sizes\" is not a table; every size is kept");
    return sizes;
  }
  for (const auto& [name, factor] : root["sizes"].items()) {
    const SystemLanguage language = SystemLanguageOfName(name);
    const float f = factor.is_number() ? factor.get<float>() : 0.0f;
    if (language == SystemLanguage::Unknown || !(f >= 0.5f && f <= 2.0f))
      Log::Warning(std::string(kFontConfig) + ": the size of '" + name + "' is ignored");
    else
      sizes[language] = f;
  }
  return sizes;
}

// The font of each language that needs its own: the "languages" of
// Fonts/fonts.json, the same table the font tool cuts the fonts by.
std::map<SystemLanguage, std::string> LanguageFonts(const nlohmann::json& root) {
  const std::string path = kFontConfig;
  std::map<SystemLanguage, std::string> fonts;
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
  const nlohmann::json root = FontConfig(content);
  const std::map<SystemLanguage, float> sizes = SizeFactors(root);
  const std::map<SystemLanguage, std::string> fonts = LanguageFonts(root);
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
