// Fuzzes the language file reader: any text gives a complete record whose
// every format text the formatter accepts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "localization/TextDataFile.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quobble;
  Log::SetEcho(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TextData texts = TextDataFile::Read(text, "fuzz.json");
  const TextData english;
  const Culture culture = Culture::English();
  for (const TextData::Field& field : TextData::Fields()) {
    const auto* member = std::get_if<std::string TextData::*>(&field.member);
    // Fields that are not a single string, such as the phrase lists, give null here and are
    // skipped.
    if (!member) continue;
    std::string error;
    // The limit comes from the built-in English text, not the fuzzed one: if English uses only
    // {0}, a loaded text with {1} must have been refused by Read.
    const int arguments = TextDataFile::ArgumentCount(english.**member, culture);
    if (!TextFormat::Check(texts.**member, arguments, error, culture)) std::abort();
  }
  return 0;
}
