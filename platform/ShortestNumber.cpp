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

// With the fewest significant digits that read back to `value`, correctly
// rounded: the closest such decimal, as to_chars picks. A value without a
// fraction in those digits is written as its exact integer, as to_chars does.
template <typename Real>
std::string FixedOf(Real value) {
  constexpr int kMaxDigits = std::numeric_limits<Real>::max_digits10;
  std::array<char, 40> scientific{};
  int digits = 1;
  for (; digits <= kMaxDigits; ++digits) {
    std::snprintf(scientific.data(), scientific.size(), "%.*e", digits - 1, double(value));
    const Real back = sizeof(Real) == sizeof(float) ? Real(std::strtof(scientific.data(), nullptr))
                                                    : Real(std::strtod(scientific.data(), nullptr));
    if (back == value) break;
  }
  const char* e = std::strchr(scientific.data(), 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  if (exponent < std::min(digits, kMaxDigits) - 1) return Plain(scientific.data());
  // The largest double has 309 integer digits.
  std::array<char, 320> integer{};
  const int length = std::snprintf(integer.data(), integer.size(), "%.0f", double(value));
  return std::string(integer.data(), std::size_t(std::max(length, 0)));
}

}  // namespace

std::string ShortestNumber::Fixed(double value) { return FixedOf(value); }

std::string ShortestNumber::Fixed(float value) { return FixedOf(value); }

}  // namespace quobble
