#include "localization/TextDataFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"

namespace quobble {
namespace {

using Json = nlohmann::json;

constexpr int kMaxArguments = 8;  // more than any English text takes

std::string Where(std::string_view source, const char* key) {
  return std::string(source) + ": key '" + key + "'";
}

// A text whose placeholders cannot be filled would show "{2}" to the player:
// the English text stands in for it.
bool ReadText(const Json& value, std::string& out, std::string_view source, const char* key,
              const Culture& english) {
  if (!value.is_string()) {
    Log::Error(Where(source, key) + " is not a text; it stays English");
    return false;
  }
  std::string text = value.get<std::string>();
  if (text.size() > TextDataFile::kMaxTextBytes) {
    Log::Error(Where(source, key) + " is longer than " +
               std::to_string(TextDataFile::kMaxTextBytes) + " bytes; it stays English");
    return false;
  }
  // The count is found by checking the English text: the same text needs no
  // second check (each check formats a probe for every placeholder).
  const int count = TextDataFile::ArgumentCount(out, english);
  std::string error;
  if ((text != out || count == kMaxArguments) && !TextFormat::Check(text, count, error, english)) {
    Log::Error(Where(source, key) + " has a bad placeholder (" + error + "); it stays English");
    return false;
  }
  out = std::move(text);
  return true;
}

// A random entry of the list is shown after each smash: an empty list or a
// non-text entry keeps the whole English list.
bool ReadList(const Json& value, std::vector<std::string>& out, std::string_view source,
              const char* key) {
  const bool texts = value.is_array() && !value.empty() &&
                     value.size() <= TextDataFile::kMaxListEntries &&
                     std::all_of(value.begin(), value.end(), [](const Json& e) {
                       return e.is_string() &&
                              e.get_ref<const std::string&>().size() <= TextDataFile::kMaxTextBytes;
                     });
  if (!texts) {
    Log::Error(Where(source, key) + " is not a list of 1.." +
               std::to_string(TextDataFile::kMaxListEntries) + " texts; it stays English");
    return false;
  }
  out = value.get<std::vector<std::string>>();
  return true;
}

}  // namespace

int TextDataFile::ArgumentCount(std::string_view englishText) {
  return ArgumentCount(englishText, Culture::English());
}

int TextDataFile::ArgumentCount(std::string_view englishText, const Culture& english) {
  std::string error;
  for (int count = 0; count < kMaxArguments; ++count)
    if (TextFormat::Check(englishText, count, error, english)) return count;
  return kMaxArguments;
}

TextData TextDataFile::Read(std::string_view json, std::string_view source) {
  TextData texts;
  std::string error;
  const std::optional<Json> parsed = JsonText::Parse(json, kMaxDepth, error);
  if (parsed && !parsed->is_object()) error = "it is not an object";
  if (!error.empty()) {
    Log::Error(std::string(source) + " is not a JSON object of texts (" + error +
               "); every text stays English");
    return texts;
  }
  const Culture english = Culture::English();  // built once: it is costly
  for (const auto& [key, value] : parsed->items()) {
    const TextData::Field* field = TextData::Find(key);
    if (!field) {
      Log::Warning(std::string(source) + ": unknown key '" + key + "' ignored");
      continue;
    }
    if (const auto* text = std::get_if<std::string TextData::*>(&field->member))
      ReadText(value, texts.**text, source, field->key, english);
    else
      ReadList(value, texts.*std::get<std::vector<std::string> TextData::*>(field->member), source,
               field->key);
  }
  return texts;
}

std::string TextDataFile::Write(const TextData& texts) {
  std::string out = "{\n";
  for (std::size_t i = 0; i < TextData::Fields().size(); ++i) {
    const TextData::Field& field = TextData::Fields()[i];
    const Json value =
        std::visit([&texts](auto member) { return Json(texts.*member); }, field.member);
    out += "  " + Json(field.key).dump() + ": " + value.dump(-1, ' ', false) +
           (i + 1 < TextData::Fields().size() ? ",\n" : "\n");
  }
  return out + "}\n";
}

}  // namespace quobble
