#include "platform/web/UnicodeTables.h"

#include <algorithm>
#include <iterator>

namespace quobble {
namespace {

struct Bracket {
  char32_t code;
  char32_t pair;
  bool opening;
};

// The tables, generated from the Unicode Character Database.
#include "platform/web/UnicodeTables.inc"

// The value of the range that holds c.
template <std::size_t N>
std::uint8_t Lookup(const std::uint32_t (&ranges)[N], char32_t c) {
  const std::uint32_t key = (std::uint32_t(c) << 8) | 0xFF;
  const std::uint32_t* at = std::upper_bound(std::begin(ranges), std::end(ranges), key);
  return at == std::begin(ranges) ? 0 : std::uint8_t(*(at - 1) & 0xFF);
}

// Line break classes carry this flag on wide brackets.
constexpr std::uint8_t kWide = 0x80;

}  // namespace

BidiClass UnicodeTables::BidiClassOf(char32_t c) {
  return c > 0x10FFFF ? BidiClass::L : BidiClass(Lookup(kBidiClasses, c));
}

LineBreakClass UnicodeTables::LineBreakClassOf(char32_t c) {
  return c > 0x10FFFF ? LineBreakClass::AL
                      : LineBreakClass(Lookup(kLineBreakClasses, c) & ~kWide & 0xFF);
}

bool UnicodeTables::IsWideBracket(char32_t c) {
  return c <= 0x10FFFF && (Lookup(kLineBreakClasses, c) & kWide) != 0;
}

char32_t UnicodeTables::BracketPairOf(char32_t c, bool& opening) {
  const Bracket* at =
      std::lower_bound(std::begin(kBrackets), std::end(kBrackets), c,
                       [](const Bracket& bracket, char32_t key) { return bracket.code < key; });
  if (at == std::end(kBrackets) || at->code != c) return 0;
  opening = at->opening;
  return at->pair;
}

char32_t UnicodeTables::CodePointAt(const char16_t* text, std::int32_t length, std::int32_t at,
                                    std::int32_t& units) {
  const char32_t lead = text[at];
  units = 1;
  if (lead < 0xD800 || lead >= 0xDC00 || at + 1 >= length) return lead;
  const char32_t trail = text[at + 1];
  if (trail < 0xDC00 || trail >= 0xE000) return lead;
  units = 2;
  return 0x10000 + ((lead - 0xD800) << 10) + (trail - 0xDC00);
}

}  // namespace quobble
