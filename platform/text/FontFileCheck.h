#pragma once
// Checks a font file (TrueType or OpenType, one font) before FreeType reads
// it: FreeType reads a font's tables lazily, so a file cut short or with
// flipped bits loads, then draws garbage or fails glyph by glyph. The table
// directory must fit the file, every table must lie inside it and match its
// checksum, and the whole file must sum to the font's checksum constant, so
// one flipped bit anywhere is caught.

#include <cstddef>
#include <string>
#include <string_view>

namespace quobble {

class FontFileCheck {
 public:
  static constexpr std::size_t kMaxTables = 64;

  // False with `error` saying what is wrong.
  static bool Check(std::string_view bytes, std::string& error);
};

}  // namespace quobble
