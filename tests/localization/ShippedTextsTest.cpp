#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "localization/SystemLanguage.h"
#include "localization/TextDataFile.h"
#include "platform/Culture.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/TextFormat.h"

namespace quobble {
namespace {

using Json = nlohmann::json;

// The placeholders of a text, "{{" and "}}" left out: a translation must keep
// every one of the English text, with its format.
std::multiset<std::string> Placeholders(const std::string& text) {
  std::multiset<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
      ++i;
    } else if (text[i] == '{') {
      const std::size_t close = text.find('}', i);
      found.insert(text.substr(i, close == std::string::npos ? close : close - i + 1));
    }
  }
  return found;
}

bool IsLanguageName(const std::string& name) {
  for (int i = 0; i < kSystemLanguageCount; ++i)
    if (SystemLanguageName(static_cast<SystemLanguage>(i)) == name) return true;
  return false;
}

TEST(ShippedTexts, EnglishFileIsTheBuiltInRecord) {
  const Resources content;
  EXPECT_EQ(content.ReadText("Textdata/text_English.json"), TextDataFile::Write(TextData{}));
}

// Every shipped file is named after a language, reads without a single log
// line, has every key of the record with the English type, and keeps the
// English placeholders of every text.
TEST(ShippedTexts, EveryLanguageFileIsCompleteAndKeepsThePlaceholders) {
  const Resources content;
  const std::vector<std::string> files = content.List("Textdata", ".json");
  ASSERT_GE(files.size(), 6u);
  const TextData english;
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    const std::string name = path.substr(std::string("Textdata/text_").size());
    EXPECT_TRUE(IsLanguageName(name.substr(0, name.size() - 5)));
    const std::string text = content.ReadText(path).value_or("");
    LogCapture log;
    const TextData read = TextDataFile::Read(text, path);
    EXPECT_TRUE(log.Entries().empty()) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    const Json root = Json::parse(text, nullptr, false);
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root.size(), TextData::kFieldCount);
    for (const TextData::Field& field : TextData::Fields()) {
      EXPECT_TRUE(root.contains(field.key)) << field.key;
      if (const auto* member = std::get_if<std::string TextData::*>(&field.member)) {
        EXPECT_FALSE((read.**member).empty()) << field.key;
        EXPECT_EQ(Placeholders(read.**member), Placeholders(english.**member)) << field.key;
      }
    }
    EXPECT_EQ(read.alive_normal.size(), english.alive_normal.size());
    EXPECT_EQ(read.alive_close.size(), english.alive_close.size());
    EXPECT_EQ(read.dead.size(), english.dead.size());
  }
}

// Every language value but Unknown has its file, translated (the prompt of
// the menu is not the English one), and Chinese is ChineseSimplified.
TEST(ShippedTexts, EveryLanguageHasItsTranslatedFile) {
  const Resources content;
  const TextData english;
  for (int i = 0; i < kSystemLanguageCount; ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    if (language == SystemLanguage::Unknown) continue;
    const std::string path = "Textdata/text_" + std::string(SystemLanguageName(language)) + ".json";
    SCOPED_TRACE(path);
    ASSERT_TRUE(content.Exists(path));
    if (language == SystemLanguage::English) continue;
    const TextData read = TextDataFile::Read(content.ReadText(path).value_or(""), path);
    EXPECT_NE(read.tapToStart, english.tapToStart);
    EXPECT_NE(read.stat_runs, english.stat_runs);
  }
  EXPECT_EQ(content.ReadText("Textdata/text_Chinese.json"),
            content.ReadText("Textdata/text_ChineseSimplified.json"));
}

// No text of a translation is left in English, but those meant to read the
// same in every language (numbers, the name, units and time formats of the
// statistics, the comic "POW") and a word a language writes as English does. The
// reaction lists are not checked: their faces and interjections are shared.
TEST(ShippedTexts, NoTranslationIsLeftInEnglish) {
  const std::set<std::string> everywhere = {
      "start3",    "start2", "start1",      "appName",
      "titleMain", "titleX", "powerup_pow", "skin_requirementDistanceSuffix"};
  const std::string statSuffix = "statSuffix_";
  // Where the language's own word is written as the English one: "SKIN" as
  // gamers say it, "VIBRATION" in Danish, German and Swedish.
  const std::map<std::string, std::set<std::string>> sameWord = {
      {"distanceDisplay_skin",
       {"Czech", "Danish", "Dutch", "French", "German", "Hungarian", "Indonesian", "Italian",
        "SerboCroatian", "Slovak", "Swedish"}},
      {"settings_vibration", {"Danish", "German", "Swedish"}}};
  const Resources content;
  const TextData english;
  for (int i = 0; i < kSystemLanguageCount; ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    if (language == SystemLanguage::English || language == SystemLanguage::Unknown) continue;
    const std::string name(SystemLanguageName(language));
    const std::string path = "Textdata/text_" + name + ".json";
    const TextData read = TextDataFile::Read(content.ReadText(path).value_or(""), path);
    for (const TextData::Field& field : TextData::Fields()) {
      const auto* member = std::get_if<std::string TextData::*>(&field.member);
      const std::string key = field.key;
      if (!member || everywhere.count(key) || key.rfind(statSuffix, 0) == 0) continue;
      const auto same = sameWord.find(key);
      if (same != sameWord.end() && same->second.count(name)) continue;
      EXPECT_NE(read.**member, english.**member) << name << " " << key;
    }
  }
}

// A language whose culture writes numbers in digits of its own writes the
// numbers of its texts in them too: one digit system on the screen.
TEST(ShippedTexts, TextsUseTheDigitsOfTheirCulture) {
  const Resources content;
  for (int i = 0; i < kSystemLanguageCount; ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    const std::string name(SystemLanguageName(language));
    const Culture culture(Culture::LocaleOfLanguage(name));
    if (culture.LocalDigits("0123456789") == "0123456789") continue;
    SCOPED_TRACE(name);
    const std::string path = "Textdata/text_" + name + ".json";
    const TextData read = TextDataFile::Read(content.ReadText(path).value_or(""), path);
    for (const TextData::Field& field : TextData::Fields()) {
      const auto* member = std::get_if<std::string TextData::*>(&field.member);
      if (!member) continue;
      std::string text = read.**member;
      for (const std::string& placeholder : Placeholders(text))
        text.erase(text.find(placeholder), placeholder.size());
      EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << field.key << ": " << text;
    }
  }
}

}  // namespace
}  // namespace quobble
