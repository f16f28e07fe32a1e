#include "persistence/ComfortSettings.h"

#include <nlohmann/json.hpp>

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

}  // namespace

ComfortSettings ComfortSettings::Load(const Files& files) {
  ComfortSettings settings;
  const std::filesystem::path path = files.PathOf(kFileName);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return settings;
  const std::optional<std::string> text = Files::Read(path);
  const nlohmann::json json = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!json.is_object()) {
    Log::Warning("the settings file " + path.string() + " is unreadable; default settings");
    return settings;
  }
  for (const Field& f : kFields)
    if (json.contains(f.key) && json[f.key].is_boolean()) settings.*(f.value) = json[f.key];
  return settings;
}

bool ComfortSettings::Save(const Files& files) const {
  nlohmann::json json = nlohmann::json::object();
  for (const Field& f : kFields) json[f.key] = this->*(f.value);
  return Files::WriteAtomic(files.PathOf(kFileName), json.dump());
}

}  // namespace quobble
