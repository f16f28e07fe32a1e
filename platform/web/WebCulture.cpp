// Browser backend of Culture (web). Implements a culture's number formatting
// and decimal mark with the browser's Intl.NumberFormat; the formatters are
// kept by the page, one per locale, digits and grouping.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/Culture.h"
#include "platform/Log.h"

namespace quobble {
namespace {

constexpr int kMaxDecimals = 15;
// Longest formatted number, UTF-8 bytes: a double's 309 integer digits with
// grouping marks of up to 3 bytes, a decimal mark and 15 fraction digits.
constexpr std::size_t kTextCapacity = 1024;

// The JavaScript below keeps its own layout.
// clang-format off

// The BCP 47 tag of a locale name ("de_DE" -> "de-DE"), or empty when the
// browser does not accept it.
EM_JS(int, quobble_culture_tag, (const char* name, char* out, int capacity), {
  var tag = UTF8ToString(name).split("_").join("-");
  try {
    tag = Intl.getCanonicalLocales(tag)[0] || "";
  } catch (e) {
    tag = "";
  }
  return stringToUTF8(tag, out, capacity);
});

EM_JS(int, quobble_culture_format,
      (const char* tag, double value, int decimals, int grouping, char* out, int capacity), {
        var key = UTF8ToString(tag) + "/" + decimals + "/" + grouping;
        var formats = Module.quobbleNumberFormats || (Module.quobbleNumberFormats = new Map());
        var format = formats.get(key);
        if (!format) {
          format = new Intl.NumberFormat(UTF8ToString(tag), {
            minimumFractionDigits : decimals,
            maximumFractionDigits : decimals,
            useGrouping : grouping != 0
          });
          formats.set(key, format);
        }
        return stringToUTF8(format.format(value), out, capacity);
      });

// The decimal mark of `tag`, as the browser writes 1.5.
EM_JS(int, quobble_culture_decimal, (const char* tag, char* out, int capacity), {
  var parts = new Intl.NumberFormat(UTF8ToString(tag)).formatToParts(1.5);
  var mark = parts.find(function(part) { return part.type == "decimal"; });
  return stringToUTF8(mark ? mark.value : ".", out, capacity);
});

// clang-format on

std::string FormatWith(const std::string& tag, double value, int decimals, bool grouping) {
  std::array<char, kTextCapacity> text{};
  const int length = quobble_culture_format(tag.c_str(), value, decimals, grouping ? 1 : 0,
                                            text.data(), int(text.size()));
  return std::string(text.data(), std::size_t(std::max(length, 0)));
}

}  // namespace

struct Culture::Impl {
  std::string name;
  std::string tag = "en-US";  // the browser's name of the locale
  std::string decimalSeparator = ".";
};

Culture::Culture(const std::string& localeName) {
  auto made = std::make_shared<Impl>();
  made->name = localeName;
  std::array<char, 128> tag{};
  const int length = quobble_culture_tag(localeName.c_str(), tag.data(), int(tag.size()));
  if (length > 0) {
    made->tag.assign(tag.data(), std::size_t(length));
  } else {
    Log::Warning("Unknown culture '" + localeName + "', using the root culture");
  }
  std::array<char, 16> mark{};
  const int markLength = quobble_culture_decimal(made->tag.c_str(), mark.data(), int(mark.size()));
  if (markLength > 0) made->decimalSeparator.assign(mark.data(), std::size_t(markLength));
  impl = std::move(made);
  LearnNumerals();
}

const std::string& Culture::Name() const { return impl->name; }

const std::string& Culture::DecimalSeparator() const { return impl->decimalSeparator; }

std::string Culture::FormatNumber(double value, int decimals, bool grouping) const {
  return FormatWith(impl->tag, value, std::clamp(decimals, 0, kMaxDecimals), grouping);
}

}  // namespace quobble
