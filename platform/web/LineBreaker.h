#pragma once
// Line break opportunities in UTF-16 text for the web build (no ICU there):
// the pair rules of the Unicode line breaking algorithm on the classes of
// UnicodeTables (breaks after spaces and hyphens, between ideographs and
// kana but never before closing punctuation or small kana, none inside
// numbers). Scripts written without spaces between words (Thai, Lao, Khmer,
// Burmese: the SA class) break only where a word splitter says; without one
// their words stay whole.
//
//   LineBreaker breaker;
//   breaker.SetText(text, length);
//   for (std::int32_t at = breaker.Following(0); at != -1; at = breaker.Following(at)) ...
//
// Keep the object between texts: it allocates nothing once its buffers are
// as large as the longest text.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/web/UnicodeTables.h"

namespace quobble {

class LineBreaker {
 public:
  // Word boundaries inside text[0, length), a run of SA characters, as UTF-16
  // offsets from its start (0 and length may be among them), appended to out.
  using WordSplitter = void (*)(const char16_t* text, std::int32_t length,
                                const std::string& language, std::vector<std::int32_t>& out);

  explicit LineBreaker(WordSplitter splitter = nullptr) : words(splitter) {}

  void SetLanguage(const std::string& tag) { language = tag; }
  // Finds every break opportunity of text[0, length); the text is not kept.
  void SetText(const char16_t* text, std::int32_t length);
  // The first break opportunity after offset (the text's end is the last), or
  // -1 from the end on.
  std::int32_t Following(std::int32_t offset) const;
  const std::vector<std::int32_t>& Breaks() const { return breaks; }

 private:
  void Decode(const char16_t* text, std::int32_t length);
  void AttachMarks();
  void SplitWords(const char16_t* text);
  bool BreaksBefore(std::size_t i) const;
  bool Numeric(LineBreakClass a, LineBreakClass b) const;
  bool PairedRegionalIndicator(std::size_t i) const;

  WordSplitter words = nullptr;
  std::string language;
  std::vector<std::int32_t> unitOf;      // UTF-16 index of each code point, and of the end
  std::vector<char32_t> codes;           // the text's code points
  std::vector<LineBreakClass> own;       // each code point's class
  std::vector<LineBreakClass> classes;   // after marks take their base's class
  std::vector<std::size_t> baseOf;       // the code point a mark attaches to (itself if none)
  std::vector<std::uint8_t> wordStarts;  // 1 where a word splitter starts a word
  std::vector<std::int32_t> starts;      // the word splitter's offsets of one run
  std::vector<std::int32_t> breaks;      // UTF-16 offsets, rising
};

}  // namespace quobble
