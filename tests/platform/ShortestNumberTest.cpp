#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/ShortestNumber.h"

namespace quobble {
namespace {

template <typename Real>
std::string Reference(Real value) {
  char buffer[1100] = {};
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// The portable writer matches the standard's shortest fixed notation, across
// magnitudes where a naive %f or %g would differ: huge values whose shortest
// digits end in zeros, subnormals, negative zero, and values next to a power of ten.
TEST(ShortestNumberTest, MatchesToCharsFixed) {
  const double doubles[] = {0.0,
                            -0.0,
                            0.1,
                            1.0 / 3.0,
                            123.456,
                            1e21,
                            1e23,
                            -9.5e-7,
                            5e-324,
                            2.2250738585072014e-308,
                            999999.9999999999,
                            std::numeric_limits<double>::max(),
                            4503599627370497.0};
  for (double d : doubles) EXPECT_EQ(ShortestNumber::Fixed(d), Reference(d)) << d;
  const float floats[] = {0.0f,   0.1f,          0.3f,   1.0f / 3.0f, 16777217.0f,
                          1e-45f, 3.4028235e38f, -7.25f, 100.0f,      0.001f};
  for (float f : floats) EXPECT_EQ(ShortestNumber::Fixed(f), Reference(f)) << f;
}

}  // namespace
}  // namespace quobble
