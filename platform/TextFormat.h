#pragma once
// The one composite formatter of the game's texts:
//   "{0}"     the argument as is (numbers in their shortest plain text)
//   "{0:N1}"  a number grouped by thousands with 1 decimal (N0, N2, ... alike)
//   "{0:D2}"  an integer of at least 2 digits, zero-padded (truncated toward zero)
//   "{0:#,#}" a grouped integer that writes nothing for 0
// Every number is written in the culture's own digits, minus sign and decimal
// mark, whatever its format (Arabic: "{0}" and "{0:D2}" of 42 give "٤٢" as
// "{0:N0}" does). "{{" and "}}" are literal braces; all other text is copied. A placeholder
// that cannot be read (the formats may come from language files) is copied as
// written, never a crash.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Culture.h"

namespace quobble {

class FormatArg {
 public:
  FormatArg(int v) : value(static_cast<std::int64_t>(v)) {}
  FormatArg(long v) : value(static_cast<std::int64_t>(v)) {}
  FormatArg(long long v) : value(static_cast<std::int64_t>(v)) {}
  FormatArg(float v) : value(v) {}
  FormatArg(double v) : value(v) {}
  FormatArg(const char* v) : value(std::string(v)) {}
  FormatArg(std::string v) : value(std::move(v)) {}
  FormatArg(std::string_view v) : value(std::string(v)) {}

  // float and double are kept apart so that "{0}" writes a float's shortest
  // text (0.1f as "0.1", not "0.100000001").
  std::variant<std::int64_t, float, double, std::string> value;
};

class TextFormat {
 public:
  static std::string Format(const Culture& culture, std::string_view format,
                            std::initializer_list<FormatArg> args);
  // Whether every placeholder of `format` can be read and names one of
  // `argCount` arguments; the reason otherwise.
  static bool Check(std::string_view format, int argCount, std::string& error);
  // The same, trying format strings in `culture`: for checking many texts
  // with one culture, which costs a dozen ICU formatters to build.
  static bool Check(std::string_view format, int argCount, std::string& error,
                    const Culture& culture);
};

}  // namespace quobble
