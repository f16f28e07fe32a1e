// Fuzzes the save reader: any text is either refused or read into a record
// that writes and reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "persistence/SaveLoad.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quobble;
  Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<PlayerSave> record = SaveLoad::Deserialize(text, PlayerSave(0.0), error);
  if (!record) return 0;
  const std::string written = SaveLoad::Serialize(*record);
  const std::optional<PlayerSave> again = SaveLoad::Deserialize(written, PlayerSave(0.0), error);
  if (!again || SaveLoad::Serialize(*again) != written) std::abort();
  return 0;
}
