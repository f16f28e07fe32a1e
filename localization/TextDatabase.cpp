#include "localization/TextDatabase.h"

#include <cassert>

#include "localization/MultilanguageManager.h"
#include "localization/TextDataFile.h"
#include "platform/Log.h"

namespace quobble {
namespace {

const TextData kEnglishTexts{};  // the built-in texts, never changed

}  // namespace

std::string TextDatabase::PathOf(SystemLanguage lang) {
  return "Textdata/text_" + std::string(SystemLanguageName(lang)) + ".json";
}

void TextDatabase::OnCreate() {
  const MultilanguageManager* languages = MultilanguageManager::Instance();
  ChangeLanguage(languages ? languages->currentSystemLanguage : SystemLanguage::English);
}

void TextDatabase::ChangeLanguage(SystemLanguage lang) {
  textData = TextData{};
  textDict.clear();
  LoadTextDatabase(lang);
  // The dictionary is filled before the event, so that handlers looking up a
  // composed key already find the loaded language's text.
  FillDictionary();
  loaded = true;
  OnLanguageChanged.Raise();
}

void TextDatabase::LoadTextDatabase(SystemLanguage lang) {
  // A device language the game has no texts for (a locale it does not know)
  // reads as English: that is the fallback, not a missing file.
  if (lang == SystemLanguage::Unknown) {
    Log::Info("The device language is not one the game has texts for; the texts are English");
    lang = SystemLanguage::English;
  }
  const std::string path = PathOf(lang);
  const Resources& content = GetScene().resources;
  if (!content.Exists(path)) {
    Log::Warning("FILE NOT FOUND: " + path + "; keeping the current texts");
    return;
  }
  const std::optional<std::string> text = content.ReadText(path, TextDataFile::kMaxFileBytes);
  if (!text) return;  // unreadable: ReadText logged it
  textData = TextDataFile::Read(*text, path);
  Log::Info("Loaded the texts of " + path);
}

void TextDatabase::FillDictionary() {
  for (const TextData::Field& field : TextData::Fields())
    if (const auto* text = std::get_if<std::string TextData::*>(&field.member))
      textDict[field.key] = textData.**text;
}

const std::string& TextDatabase::GetText(std::string_view key) const {
  const auto found = textDict.find(key);
  if (found != textDict.end()) return found->second;
  assert(false && "the key is not a text field of TextData");
  return kEnglishTexts.stat_unknown;
}

const std::string* TextDatabase::FindCurrentText(std::string_view key) {
  const TextData::Field* field = TextData::Find(key);
  const auto* text = field ? std::get_if<std::string TextData::*>(&field->member) : nullptr;
  return text ? &(CurrentTexts().**text) : nullptr;
}

const TextData& TextDatabase::CurrentTexts() {
  const TextDatabase* database = Instance();
  return database && database->loaded ? database->textData : kEnglishTexts;
}

}  // namespace quobble
