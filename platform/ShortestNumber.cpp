#include "platform/ShortestNumber.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace quobble {
namespace {

// The digits of `scientific` ("-1.25e-02") written out plainly ("-0.0125");
// only for a value with a fraction (an exponent below its digit count - 1).
std::string Plain(const char* scientific) {
  std::string out;
  const char* c = scientific;
  if (*c == '-') out += *c++;
  std::string digits;
  for (; *c && *c != 'e'; ++c)
    if (*c != '.') digits += *c;
  const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
  if (exponent >= 0)
    return out + digits.substr(0, std::size_t(exponent + 1)) + "." +
           digits.substr(std::size_t(exponent + 1));
  return out + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
}

// The fewest significant digits that read back to `value`, correctly
// rounded (the closest such decimal, as to_chars picks), in printf's
// scientific form ("-1.25e-02").
struct Scientific {
  std::array<char, 40> text{};
  int digits = 1;    // significant digits in `text`
  int exponent = 0;  // of ten
};

template <typename Real>
Scientific ShortestScientific(Real value) {
  constexpr int kMaxDigits = std::numeric_limits<Real>::max_digits10;
  Scientific s;
  for (s.digits = 1; s.digits < kMaxDigits; ++s.digits) {
    std::snprintf(s.text.data(), s.text.size(), "%.*e", s.digits - 1, double(value));
    const Real back = sizeof(Real) == sizeof(float) ? Real(std::strtof(s.text.data(), nullptr))
                                                    : Real(std::strtod(s.text.data(), nullptr));
    if (back == value) break;
  }
  // max_digits10 digits always read back.
  if (s.digits == kMaxDigits)
    std::snprintf(s.text.data(), s.text.size(), "%.*e", s.digits - 1, double(value));
  const char* e = std::strchr(s.text.data(), 'e');
  s.exponent = e ? std::atoi(e + 1) : 0;
  return s;
}

// A value without a fraction in its shortest digits is written as its exact
// integer, as to_chars does.
template <typename Real>
std::string FixedOf(Real value) {
  const Scientific s = ShortestScientific(value);
  if (s.exponent < s.digits - 1) return Plain(s.text.data());
  // The largest double has 309 integer digits.
  std::array<char, 320> integer{};
  const int length = std::snprintf(integer.data(), integer.size(), "%.0f", double(value));
  return std::string(integer.data(), std::size_t(std::max(length, 0)));
}

// The plain text while it is no longer than the longest exponent form (24
// characters for a double: "-2.2250738585072014e-308"; 15 for a float), else
// the shortest digits with the exponent written plainly: "3.4028235e38".
template <typename Real>
std::string CompactOf(Real value) {
  constexpr std::size_t kMaxLength = sizeof(Real) == sizeof(float) ? 15 : 24;
  std::string fixed = FixedOf(value);
  if (fixed.size() <= kMaxLength) return fixed;
  const Scientific s = ShortestScientific(value);
  const char* e = std::strchr(s.text.data(), 'e');
  std::string exponential(s.text.data(), e ? std::size_t(e - s.text.data()) : 0);
  exponential += 'e';
  exponential += std::to_string(s.exponent);
  return exponential;
}

}  // namespace

std::string ShortestNumber::Fixed(double value) { return FixedOf(value); }

std::string ShortestNumber::Fixed(float value) { return FixedOf(value); }

std::string ShortestNumber::Compact(double value) { return CompactOf(value); }

std::string ShortestNumber::Compact(float value) { return CompactOf(value); }

}  // namespace quobble
