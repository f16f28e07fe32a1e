#pragma once
// The shortest plain decimal text (no exponent, '.' as the mark) that reads
// back to exactly the same value: 0.1f -> "0.1", 1e21 -> "1000000000000000000000".
// It is what std::to_chars(…, chars_format::fixed) writes, also with an older
// libc++ that has no floating-point to_chars. The value must be finite.
//
// Compact is that text while it has at most 24 characters (a double) or 15
// (a float), else the same digits with an exponent (3.4028235e38f ->
// "3.4028235e38", 1e-20 -> "1e-20"), which never has more: the plain text of
// a large or tiny value runs to hundreds. Both are JSON numbers.

#include <string>

namespace quobble {

class ShortestNumber {
 public:
  static std::string Fixed(double value);
  static std::string Fixed(float value);
  static std::string Compact(double value);
  static std::string Compact(float value);
};

}  // namespace quobble
