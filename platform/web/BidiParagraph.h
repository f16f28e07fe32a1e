#pragma once
// The bidirectional ordering of one paragraph of UTF-16 text, and of a line
// of it, for the web build (no ICU there): levels from the paragraph's first
// strong character or a given level, the weak types (W1-W7), paired brackets
// (N0), neutrals (N1-N2) and implicit levels (I1-I2); a line resets its
// trailing whitespace and separators to the paragraph level (L1) and lists
// its runs in visual order (L2).
//
// Explicit embeddings and overrides (LRE, RLE, LRO, RLO, PDF) are dropped as
// characters without a class, and isolates (LRI, RLI, FSI, PDI) read as
// neutrals: the game's texts have none, and the layout never inserts them.
// Mirrored glyphs come from the shaper, which mirrors in a right-to-left run.
//
//   BidiParagraph paragraph, line;
//   paragraph.SetParagraph(text, length, BidiParagraph::kDefaultLeftToRight);
//   line.SetLine(paragraph, 0, 12);
//   for (std::int32_t r = 0; r < line.RunCount(); ++r) ... line.VisualRun(r)
//
// Keep the objects between calls: they allocate nothing once their buffers
// are as large as the longest text.

#include <cstdint>
#include <vector>

#include "platform/web/UnicodeTables.h"

namespace quobble {

class BidiParagraph {
 public:
  // The paragraph level from the first strong character, left to right when
  // there is none.
  static constexpr std::uint8_t kDefaultLeftToRight = 0xFE;

  struct Run {
    std::int32_t logicalStart = 0;  // UTF-16 units from the line's start
    std::int32_t length = 0;        // UTF-16 units
    bool rightToLeft = false;
  };

  // Resolves text[0, length); level is 0 (left to right), 1 (right to left)
  // or kDefaultLeftToRight. The text is not kept.
  void SetParagraph(const char16_t* text, std::int32_t length, std::uint8_t level);
  // This object becomes the line [start, limit) of paragraph (UTF-16 units).
  void SetLine(const BidiParagraph& paragraph, std::int32_t start, std::int32_t limit);

  std::int32_t Length() const { return std::int32_t(levels.size()); }
  std::uint8_t ParagraphLevel() const { return paragraphLevel; }
  // The level of a UTF-16 unit: even reads left to right.
  std::uint8_t LevelAt(std::int32_t index) const;
  std::int32_t RunCount() const { return std::int32_t(runs.size()); }
  // Runs of one level, left to right on the screen.
  const Run& VisualRun(std::int32_t index) const { return runs[std::size_t(index)]; }

 private:
  struct BracketPair {
    std::size_t open = 0, close = 0;  // into `sequence`
  };

  void Decode(const char16_t* text, std::int32_t length);
  std::uint8_t FirstStrongLevel() const;
  void ResolveWeak();
  void ResolveBrackets();
  void FindBracketPairs();
  BidiClass StrongBefore(std::size_t at) const;
  void ResolveNeutrals();
  void ResolveImplicit();
  // A left-to-right paragraph without right-to-left characters, and without
  // Arabic digits beside a neutral that could turn: every level is the
  // paragraph's, as ICU leaves it (Arabic digits alone read left to right
  // at level 0 as at level 2).
  bool AllAtParagraphLevel() const;
  void ResetWhitespace();
  void BuildRuns();

  BidiClass Embedding() const { return (paragraphLevel & 1) ? BidiClass::R : BidiClass::L; }

  std::uint8_t paragraphLevel = 0;
  std::size_t trailingStart = 0;          // the UTF-16 unit where the trailing whitespace starts
  std::vector<char32_t> codes;            // code points of the paragraph
  std::vector<std::int32_t> unitOf;       // UTF-16 index of each code point, and of the end
  std::vector<BidiClass> classes;         // each code point's own class
  std::vector<std::size_t> sequence;      // code points that take part (all but BN)
  std::vector<BidiClass> types;           // resolved class of each of `sequence`
  std::vector<std::uint8_t> pointLevels;  // per code point
  std::vector<BracketPair> pairs;
  std::vector<std::size_t> openers;          // the bracket stack: positions in `sequence`
  std::vector<BidiClass> unitClasses;        // per UTF-16 unit, for the lines' reset
  std::vector<std::uint8_t> implicitLevels;  // per UTF-16 unit, before the reset of whitespace
  std::vector<std::uint8_t> levels;          // per UTF-16 unit
  std::vector<Run> runs;                     // visual order
};

}  // namespace quobble
