#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "platform/ShortestNumber.h"

namespace quobble {
namespace {

// What std::to_chars(…, chars_format::fixed) writes, across the cases where a
// plain %f or %g would differ: shortest digits, huge values written as their
// exact integer, tiny ones, negative zero, a float's 9 digits.
TEST(ShortestNumberTest, WritesTheShortestFixedNotation) {
  const struct {
    double value;
    const char* text;
  } doubles[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {123.456, "123.456"},
      {1e21, "1000000000000000000000"},
      {1e23, "99999999999999991611392"},
      {-9.5e-7, "-0.00000095"},
      {999999.9999999999, "999999.9999999999"},
      {4503599627370497.0, "4503599627370497"},
      {2.5e-10, "0.00000000025"},
  };
  for (const auto& c : doubles) EXPECT_EQ(ShortestNumber::Fixed(c.value), c.text) << c.text;
  const struct {
    float value;
    const char* text;
  } floats[] = {
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {1.0f / 3.0f, "0.33333334"},
      {16777217.0f, "16777216"},
      {-7.25f, "-7.25"},
      {100.0f, "100"},
      {0.001f, "0.001"},
      {3.4028235e38f, "340282346638528859811704183484516925440"},
      {1e-45f, "0.000000000000000000000000000000000000000000001"},
  };
  for (const auto& c : floats) EXPECT_EQ(ShortestNumber::Fixed(c.value), c.text) << c.text;
}

TEST(ShortestNumberTest, TheExtremesReadBack) {
  const double largest = std::numeric_limits<double>::max();
  const std::string text = ShortestNumber::Fixed(largest);
  EXPECT_EQ(text.size(), 309u);
  EXPECT_EQ(std::strtod(text.c_str(), nullptr), largest);
  const double smallest = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(std::strtod(ShortestNumber::Fixed(smallest).c_str(), nullptr), smallest);
}

// The plain text while it is short, else the exponent form; every text reads
// back exactly and stays within 24 characters (double) or 15 (float).
TEST(ShortestNumberTest, CompactIsTheShorterFormAndReadsBack) {
  const struct {
    double value;
    const char* text;
  } doubles[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1766400000.25, "1766400000.25"},
      {1e21, "1000000000000000000000"},
      {1e25, "1e25"},
      {-9.5e-7, "-0.00000095"},
      {-9.5e-27, "-9.5e-27"},
      {0.001, "0.001"},
      {100000.0, "100000"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e308"},
      {-std::numeric_limits<double>::min(), "-2.2250738585072014e-308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const auto& c : doubles) {
    const std::string text = ShortestNumber::Compact(c.value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << c.text;
    EXPECT_LE(text.size(), 24u) << c.text;
  }
  const struct {
    float value;
    const char* text;
  } floats[] = {
      {0.1f, "0.1"},     {123456.79f, "123456.79"},       {1e10f, "10000000000"},
      {1e20f, "1e20"},   {3.4028235e38f, "3.4028235e38"}, {-1.1754944e-38f, "-1.1754944e-38"},
      {1e-45f, "1e-45"},
  };
  for (const auto& c : floats) {
    const std::string text = ShortestNumber::Compact(c.value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << c.text;
    EXPECT_LE(text.size(), 15u) << c.text;
  }
}

}  // namespace
}  // namespace quobble
