// Fuzzes the settings reader: any text under the record's caps gives settings
// (the defaults where it is unreadable) that write and read back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "persistence/ComfortSettings.h"
#include "persistence/SaveLoad.h"
#include "platform/JsonText.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quobble;
  Log::SetEcho(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<nlohmann::json> json = JsonText::Parse(text, SaveLoad::kMaxDepth, error);
  const ComfortSettings settings =
      json ? ComfortSettings::FromJson(*json, "fuzz.json") : ComfortSettings();
  const ComfortSettings again = ComfortSettings::FromJson(settings.ToJson(), "again.json");
  if (again.ToJson() != settings.ToJson()) std::abort();
  return 0;
}
