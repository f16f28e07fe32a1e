#include "platform/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/Log.h"

namespace quobble {
namespace {

constexpr int kCachedDecimals = 3;  // formatters kept for 0..2 fraction digits
constexpr int kMaxDecimals = 15;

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

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::unique_ptr<icu::NumberFormat> MakeFormat(const icu::Locale& locale, int decimals,
                                              bool grouping) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
  if (U_FAILURE(status) || !format) {
    status = U_ZERO_ERROR;
    format.reset(icu::NumberFormat::createInstance(icu::Locale::getRoot(), status));
  }
  if (!format) return nullptr;
  format->setGroupingUsed(grouping);
  format->setMinimumFractionDigits(decimals);
  format->setMaximumFractionDigits(decimals);
  format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);  // half away from zero
  return format;
}

}  // namespace

struct Culture::Impl {
  std::string name;
  icu::Locale locale;
  std::string decimalSeparator = ".";
  // [decimals][grouping]
  std::array<std::array<std::unique_ptr<icu::NumberFormat>, 2>, kCachedDecimals> formats;
};

Culture::Culture(const std::string& localeName) {
  auto made = std::make_shared<Impl>();
  made->name = localeName;
  made->locale = icu::Locale::createCanonical(localeName.c_str());
  if (made->locale.isBogus()) {
    Log::Warning("Unknown culture '" + localeName + "', using the root culture");
    made->locale = icu::Locale::getRoot();
  }
  for (int d = 0; d < kCachedDecimals; ++d)
    for (int g = 0; g < 2; ++g) made->formats[d][g] = MakeFormat(made->locale, d, g == 1);
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(made->locale, status);
  if (U_SUCCESS(status))
    made->decimalSeparator =
        ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
  impl = std::move(made);
}

const std::string& Culture::Name() const { return impl->name; }

const std::string& Culture::DecimalSeparator() const { return impl->decimalSeparator; }

std::string Culture::FormatNumber(double value, int decimals, bool grouping) const {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  std::unique_ptr<icu::NumberFormat> own;
  const icu::NumberFormat* format = nullptr;
  if (decimals < kCachedDecimals) {
    format = impl->formats[static_cast<std::size_t>(decimals)][grouping ? 1 : 0].get();
  } else {
    own = MakeFormat(impl->locale, decimals, grouping);
    format = own.get();
  }
  if (!format) return std::to_string(value);
  icu::UnicodeString text;
  format->format(value, text);
  return ToUtf8(text);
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
