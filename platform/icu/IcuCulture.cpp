// ICU backend of Culture (desktop). Implements a culture's number formatting
// and decimal mark, with formatters cached for 0..2 fraction digits.

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/Culture.h"
#include "platform/Log.h"

namespace quobble {
namespace {

constexpr int kCachedDecimals = 3;  // formatters kept for 0..2 fraction digits
constexpr int kMaxDecimals = 15;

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
  LearnNumerals();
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

}  // namespace quobble
