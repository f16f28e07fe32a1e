#pragma once
// The character properties of the web build's bidi ordering and line breaking
// (the web build has no ICU). The tables in UnicodeTables.inc are generated
// by tools/unicode_tables.py from the Unicode Character Database.

#include <cstdint>

namespace quobble {

// Bidi classes (the Bidi_Class property).
// clang-format off
enum class BidiClass : std::uint8_t {
  L, R, AL, EN, ES, ET, AN, CS, NSM, BN, B, S, WS, ON,
  LRE, LRO, RLE, RLO, PDF, LRI, RLI, FSI, PDI
};

// Line break classes (the Line_Break property), already resolved: AI, SG and
// XX read as AL, and the marks of SA as CM. CJ (small kana, the prolonged
// sound mark) is left to the line breaker: it depends on the language.
enum class LineBreakClass : std::uint8_t {
  AL, BK, CR, LF, NL, CM, ZWJ, SP, ZW, WJ, GL, BA, BB, B2, HY, CB, CL, CP, EX, IN, NS, OP,
  QU, IS, NU, PO, PR, SY, EB, EM, H2, H3, HL, ID, JL, JV, JT, RI, SA, CJ
};
// clang-format on

class UnicodeTables {
 public:
  static BidiClass BidiClassOf(char32_t c);
  static LineBreakClass LineBreakClassOf(char32_t c);
  // Whether c is an opening or closing bracket of East Asian width (full,
  // wide or half width): no letter or digit keeps to one.
  static bool IsWideBracket(char32_t c);
  // The other bracket of a paired bracket ("(" for ")"), and whether c opens;
  // 0 for a character that is no paired bracket.
  static char32_t BracketPairOf(char32_t c, bool& opening);
  // The code point at text[at] (at < length) and its UTF-16 units (1 or 2);
  // a lone surrogate is read as itself.
  static char32_t CodePointAt(const char16_t* text, std::int32_t length, std::int32_t at,
                              std::int32_t& units);
};

}  // namespace quobble
