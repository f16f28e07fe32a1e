#pragma once
// The device languages the game knows, their names (the {0} of a language
// file "Textdata/text_{0}.json") and their two-letter codes.

#include <string>
#include <string_view>

namespace quobble {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

inline constexpr int kSystemLanguageCount = 43;

// "German", "ChineseTraditional", ...; "Unknown" for a value outside the list.
std::string_view SystemLanguageName(SystemLanguage language);
// The two-letter code of the application-name generator: "de", "zh" for the
// three Chinese values, "en" for Faroese, Unknown and any value outside the list.
std::string languageToCode(SystemLanguage language);
// The language of an ICU or POSIX locale ("de_DE", "zh_Hant", "pt-BR",
// "ja_JP.UTF-8"); a bare "zh" is ChineseSimplified; Unknown when the game
// does not know it.
SystemLanguage SystemLanguageOfLocale(std::string_view locale);
// The language of a name as SystemLanguageName writes it, any case
// ("german", "Chinese"); Unknown for any other text.
SystemLanguage SystemLanguageOfName(std::string_view name);

}  // namespace quobble
