#include "localization/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/Culture.h"

namespace quobble {
namespace {

// The application-name generator's codes, in the order of SystemLanguage;
// the names are the culture's language names in the same order.
constexpr std::array<std::string_view, kSystemLanguageCount> kCodes{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "en", "fi", "fr",
    "de", "el", "iw", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "en"};

// Locale language subtags that name a language under another code than the
// generator's, or that share one language value.
struct Alias {
  std::string_view subtag;
  SystemLanguage language;
};
constexpr std::array<Alias, 8> kAliases{{
    {"fo", SystemLanguage::Faroese},
    {"he", SystemLanguage::Hebrew},
    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},
    {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian},
    {"sh", SystemLanguage::SerboCroatian},
    {"in", SystemLanguage::Indonesian},
}};

std::size_t IndexOf(SystemLanguage language) { return static_cast<std::size_t>(language); }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// zh_Hant, zh_TW, zh_HK, zh_MO: traditional; zh_Hans, zh_CN, zh_SG and a
// bare zh: simplified, the script of most Chinese readers.
SystemLanguage ChineseOf(const std::string& rest) {
  for (const char* simplified : {"hans", "cn", "sg"})
    if (rest.find(simplified) != std::string::npos) return SystemLanguage::ChineseSimplified;
  for (const char* traditional : {"hant", "tw", "hk", "mo"})
    if (rest.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
  return SystemLanguage::ChineseSimplified;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  const std::string_view name = Culture::LanguageName(IndexOf(language));
  return name.empty() ? std::string_view("Unknown") : name;
}

std::string languageToCode(SystemLanguage language) {
  const std::size_t index = IndexOf(language);
  return std::string(index < kCodes.size() ? kCodes[index] : std::string_view("en"));
}

SystemLanguage SystemLanguageOfName(std::string_view name) {
  const std::string lower = Lower(name);
  for (std::size_t i = 0; i + 1 < kCodes.size(); ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    if (Lower(SystemLanguageName(language)) == lower) return language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
  const std::string lower = Lower(locale);
  const std::size_t split = lower.find_first_of("_-.@");
  const std::string subtag = lower.substr(0, split);
  const std::string rest = split == std::string::npos ? std::string() : lower.substr(split);
  if (subtag == "zh") return ChineseOf(rest);
  for (const Alias& alias : kAliases)
    if (subtag == alias.subtag) return alias.language;
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    if (language == SystemLanguage::Faroese || language == SystemLanguage::Unknown ||
        language >= SystemLanguage::ChineseSimplified)
      continue;  // their codes stand for another language
    if (subtag == kCodes[i]) return language;
  }
  return SystemLanguage::Unknown;
}

}  // namespace quobble
