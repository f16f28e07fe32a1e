#pragma once
// The shortest plain decimal text (no exponent, '.' as the mark) that reads
// back to exactly the same value: 0.1f -> "0.1", 1e21 -> "1000000000000000000000".
// It is what std::to_chars(…, chars_format::fixed) writes, also with an older
// libc++ that has no floating-point to_chars. The value must be finite.

#include <string>

namespace quobble {

class ShortestNumber {
 public:
  static std::string Fixed(double value);
  static std::string Fixed(float value);
};

}  // namespace quobble
