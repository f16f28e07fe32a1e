#include "platform/Culture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/Log.h"

namespace quobble {
namespace {

// The language names of the game's language setting and their ICU locales.
constexpr std::array<std::pair<std::string_view, std::string_view>, 43> kLanguages{{
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en_US"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "nb"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sr_Latn"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh_Hans"},
    {"ChineseTraditional", "zh_Hant"},
    {"Unknown", "en_US"},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// "de_DE.UTF-8@euro" -> "de_DE"; empty for "C", "POSIX" or anything that is
// not letters with an optional region.
std::string PosixLocale(std::string_view text) {
  const std::size_t end = text.find_first_of(".@");
  const std::string_view base = text.substr(0, end);
  if (base.empty() || base == "C" || base == "POSIX") return {};
  const bool plain = std::all_of(base.begin(), base.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
  const std::size_t language = base.find_first_of("_-");
  const std::size_t languageLength = language == std::string_view::npos ? base.size() : language;
  if (!plain || languageLength < 2 || languageLength > 3) return {};
  return std::string(base);
}

// The length of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(unsigned char lead) {
  return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
}

}  // namespace

struct Culture::Numerals {
  std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::string minus = "-";
};

void Culture::LearnNumerals() {
  auto learnt = std::make_shared<Numerals>();
  for (int d = 0; d < 10; ++d) {
    const std::string text = FormatNumber(double(d), 0, false);
    // One character, else the ASCII digit stays.
    if (!text.empty() && CharacterLength(static_cast<unsigned char>(text[0])) == text.size())
      learnt->digits[std::size_t(d)] = text;
  }
  // -1 without its digit: the sign with any direction mark it carries.
  std::string negative = FormatNumber(-1.0, 0, false);
  const std::size_t one = negative.find(learnt->digits[1]);
  if (one != std::string::npos && one > 0 && one + learnt->digits[1].size() == negative.size())
    learnt->minus = negative.substr(0, one);
  numerals = std::move(learnt);
}

std::string Culture::LocalDigits(std::string_view plain) const {
  std::string out;
  out.reserve(plain.size() * 2);
  for (const char c : plain) {
    if (c >= '0' && c <= '9')
      out += numerals->digits[std::size_t(c - '0')];
    else if (c == '-')
      out += numerals->minus;
    else if (c == '.')
      out += DecimalSeparator();
    else
      out += c;
  }
  return out;
}

std::string_view Culture::LanguageName(std::size_t index) {
  return index < kLanguages.size() ? kLanguages[index].first : std::string_view();
}

std::string Culture::LocaleOfLanguage(std::string_view name) {
  for (const auto& [language, locale] : kLanguages)
    if (EqualsIgnoreCase(language, name)) return std::string(locale);
  return PosixLocale(name);
}

std::string Culture::DeviceLocaleName(std::string_view languageOverride) {
  if (!languageOverride.empty()) {
    std::string locale = LocaleOfLanguage(languageOverride);
    if (!locale.empty()) return locale;
    Log::Warning("Unknown language '" + std::string(languageOverride) + "', using English");
    return "en_US";
  }
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    // LANGUAGE is a colon-separated list of preferences: take the first.
    const std::string_view text(value);
    std::string locale = PosixLocale(text.substr(0, text.find(':')));
    if (!locale.empty()) return locale;
  }
  return "en_US";
}

}  // namespace quobble
