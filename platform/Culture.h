#pragma once
// The number conventions of one culture (digit grouping, decimal mark), and
// the device's culture from the environment. Backends: ICU on the desktop
// (platform/icu/), the browser's Intl.NumberFormat on the web (platform/web/).
//
//   Culture de("de_DE");
//   de.FormatNumber(1234.56, 1);   // "1.234,6"
//
// Rounding is half away from zero. Copies share the underlying formatters.

#include <memory>
#include <string>
#include <string_view>

namespace quobble {

class Culture {
 public:
  // An ICU locale name ("en_US", "de", "fr_FR"); an unknown one gives ICU's
  // root conventions.
  explicit Culture(const std::string& localeName);
  // English (United States): the culture of the built-in texts.
  static Culture English() { return Culture("en_US"); }

  // The locale of the device: a language name ("German") or locale ("de_DE")
  // given as `languageOverride`, else the first of LANGUAGE, LC_ALL,
  // LC_MESSAGES, LANG that names one, else English.
  static std::string DeviceLocaleName(std::string_view languageOverride);
  // The ICU locale of a language name such as "German" or "ChineseTraditional"
  // (case-insensitive), or of a POSIX locale such as "de_DE.UTF-8@euro";
  // empty when `name` is neither.
  static std::string LocaleOfLanguage(std::string_view name);

  // The language names LocaleOfLanguage knows, by index 0..42 in their fixed
  // order (alphabetical, then ChineseSimplified, ChineseTraditional, Unknown);
  // empty past the end.
  static std::string_view LanguageName(std::size_t index);

  const std::string& Name() const;

  // `value` with exactly `decimals` fraction digits (0..15), grouped by
  // thousands when `grouping` is set.
  std::string FormatNumber(double value, int decimals, bool grouping = true) const;
  // The culture's decimal mark, as UTF-8.
  const std::string& DecimalSeparator() const;
  // A number written plainly ("-1234.5": ASCII digits, '-' and '.') in the
  // culture's own digits, minus sign and decimal mark, as FormatNumber writes
  // them ("-1234.5" -> "؜-١٢٣٤٫٥" in Arabic); other characters are copied.
  std::string LocalDigits(std::string_view plain) const;

 private:
  struct Impl;
  struct Numerals;
  // Learns the digits and the minus sign from FormatNumber; the last step of
  // construction.
  void LearnNumerals();

  std::shared_ptr<const Impl> impl;
  std::shared_ptr<const Numerals> numerals;
};

}  // namespace quobble
