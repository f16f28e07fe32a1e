#include "platform/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/ShortestNumber.h"

namespace quobble {
namespace {

struct Placeholder {
  int index = 0;
  std::string_view formatString;  // after the colon; empty for none
  std::size_t length = 0;         // characters from '{' to '}' inclusive
};

// Reads "{index[:formatString]}" at the start of `text`.
std::optional<Placeholder> ReadPlaceholder(std::string_view text) {
  const std::size_t close = text.find('}');
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view inner = text.substr(1, close - 1);
  const std::size_t colon = inner.find(':');
  const std::string_view number = inner.substr(0, colon);
  Placeholder p;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), p.index);
  if (ec != std::errc() || end != number.data() + number.size() || p.index < 0) return std::nullopt;
  if (colon != std::string_view::npos) p.formatString = inner.substr(colon + 1);
  p.length = close + 1;
  return p;
}

double AsDouble(const FormatArg& arg) {
  if (const auto* i = std::get_if<std::int64_t>(&arg.value)) return static_cast<double>(*i);
  if (const auto* f = std::get_if<float>(&arg.value)) return static_cast<double>(*f);
  if (const auto* d = std::get_if<double>(&arg.value)) return *d;
  return 0.0;
}

// The shortest text that reads back to `value`, in the culture's digits and mark.
template <typename Real>
std::string General(const Culture& culture, Real value) {
  if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  return culture.LocalDigits(ShortestNumber::Fixed(value));
}

std::string Plain(const Culture& culture, const FormatArg& arg) {
  if (const auto* s = std::get_if<std::string>(&arg.value)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(&arg.value))
    return culture.LocalDigits(std::to_string(*i));
  if (const auto* f = std::get_if<float>(&arg.value)) return General(culture, *f);
  return General(culture, std::get<double>(arg.value));
}

std::string Digits(const Culture& culture, const FormatArg& arg, int width) {
  // Beyond the range of a 64-bit integer the value is clamped to it.
  constexpr double kLimit = 9.2e18;
  const double truncated = std::trunc(AsDouble(arg));
  const double value = std::isnan(truncated) ? 0.0 : std::clamp(truncated, -kLimit, kLimit);
  const auto magnitude = static_cast<long long>(std::fabs(value));
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return culture.LocalDigits(value < 0 ? "-" + digits : digits);
}

std::optional<int> Precision(std::string_view digits, int fallback) {
  if (digits.empty()) return fallback;
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size() || value < 0 || value > 15)
    return std::nullopt;
  return value;
}

// The formatted argument, or none when the formatString is not one of the known ones.
std::optional<std::string> Apply(const Culture& culture, const FormatArg& arg,
                                 std::string_view formatString) {
  if (formatString.empty()) return Plain(culture, arg);
  if (std::holds_alternative<std::string>(arg.value)) return std::get<std::string>(arg.value);
  if (formatString == "#,#") {
    const std::string text = culture.FormatNumber(AsDouble(arg), 0, true);
    return std::round(AsDouble(arg)) == 0.0 ? std::string() : text;
  }
  const char kind = formatString[0];
  if (kind == 'N' || kind == 'n') {
    const auto decimals = Precision(formatString.substr(1), 2);
    if (!decimals) return std::nullopt;
    return culture.FormatNumber(AsDouble(arg), *decimals, true);
  }
  if (kind == 'D' || kind == 'd') {
    const auto width = Precision(formatString.substr(1), 0);
    if (!width) return std::nullopt;
    return Digits(culture, arg, *width);
  }
  return std::nullopt;
}

}  // namespace

std::string TextFormat::Format(const Culture& culture, std::string_view format,
                               std::initializer_list<FormatArg> args) {
  std::string out;
  // A short text stays in the string itself; reserving would put it on the heap.
  if (format.size() > 15) out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      const auto p = ReadPlaceholder(format.substr(i));
      if (p && static_cast<std::size_t>(p->index) < args.size()) {
        if (auto text = Apply(culture, args.begin()[p->index], p->formatString)) {
          out += *text;
          i += p->length;
          continue;
        }
      }
    }
    out += c;
    ++i;
  }
  return out;
}

bool TextFormat::Check(std::string_view format, int argCount, std::string& error) {
  return Check(format, argCount, error, Culture::English());
}

bool TextFormat::Check(std::string_view format, int argCount, std::string& error,
                       const Culture& culture) {
  const FormatArg probe(1.0);
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      ++i;
      continue;
    }
    if (c == '}') {
      error = "unmatched '}' at " + std::to_string(i);
      return false;
    }
    if (c != '{') continue;
    const auto p = ReadPlaceholder(format.substr(i));
    if (!p) {
      error = "unreadable placeholder at " + std::to_string(i);
      return false;
    }
    if (p->index >= argCount) {
      error = "placeholder {" + std::to_string(p->index) + "} has no argument";
      return false;
    }
    if (!Apply(culture, probe, p->formatString)) {
      error = "unknown format '" + std::string(p->formatString) + "'";
      return false;
    }
    i += p->length - 1;
  }
  return true;
}

}  // namespace quobble
