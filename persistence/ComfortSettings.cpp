#include "persistence/ComfortSettings.h"

#include "localization/SystemLanguage.h"
#include "persistence/SaveLoad.h"
#include "platform/JsonText.h"
#include "platform/Log.h"

namespace quobble {
namespace {

struct Field {
  const char* key;
  bool ComfortSettings::*value;
};
const Field kFields[] = {{"reducedMotion", &ComfortSettings::reducedMotion},
                         {"reducedFlashing", &ComfortSettings::reducedFlashing},
                         {"vibration", &ComfortSettings::vibration}};

constexpr const char* kLanguage = "language";

// The stored language: a name of the game's list, or nothing.
std::string LanguageOf(const nlohmann::json& json, const std::string& what) {
  const auto it = json.find(kLanguage);
  if (it == json.end()) return {};
  if (it->is_string() && SystemLanguageOfName(it->get<std::string>()) != SystemLanguage::Unknown)
    return std::string(SystemLanguageName(SystemLanguageOfName(it->get<std::string>())));
  Log::Warning("the settings file " + what + ": \"language\" is not a language the game has; " +
               "the device's language is used");
  return {};
}

}  // namespace

ComfortSettings ComfortSettings::Load(const Files& files) {
  const std::filesystem::path path = files.PathOf(kFileName);
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};
  // The record's caps: the settings file is smaller still.
  std::string error;
  const std::optional<nlohmann::json> json =
      JsonText::ReadFile(path, SaveLoad::kMaxFileBytes, SaveLoad::kMaxDepth, error);
  if (!json) {
    Log::Warning("the settings file " + path.string() + " is unreadable (" + error +
                 "); default settings");
    return {};
  }
  return FromJson(*json, path.string());
}

ComfortSettings ComfortSettings::FromJson(const nlohmann::json& json, const std::string& what) {
  ComfortSettings settings;
  if (!json.is_object()) {
    Log::Warning("the settings file " + what + " is not a JSON object; default settings");
    return settings;
  }
  for (const Field& f : kFields) {
    const auto it = json.find(f.key);
    if (it == json.end()) continue;
    if (it->is_boolean()) {
      settings.*(f.value) = it->get<bool>();
      continue;
    }
    Log::Warning("the settings file " + what + ": \"" + f.key +
                 "\" is not true or false; it keeps its default (" +
                 (settings.*(f.value) ? "true" : "false") + ")");
  }
  settings.language = LanguageOf(json, what);
  return settings;
}

nlohmann::json ComfortSettings::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  for (const Field& f : kFields) json[f.key] = this->*(f.value);
  if (!language.empty()) json[kLanguage] = language;
  return json;
}

bool ComfortSettings::Save(const Files& files) const {
  return Files::WriteAtomic(files.PathOf(kFileName), ToJson().dump());
}

}  // namespace quobble
