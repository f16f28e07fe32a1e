#pragma once
// Laying out a UTF-8 text in a box: lines of positioned glyphs, the measured
// size, and the characters no font has. Works without a display (FreeType
// and HarfBuzz only), so headless runs and tests measure exactly what the
// window draws. Link the `platform_text` library.
//
// Coordinates are pixels with x to the right and y up, from the box's top
// left corner: the first line's baseline lies at y = -ascender. A caller that
// keeps its LaidOutText between calls allocates nothing in steady use.
//
//   TextLayout layout(fonts);
//   TextStyle style;  style.pixelSize = 48;  style.maxWidth = 600;
//   LaidOutText out;  layout.Layout("TAP TO START", style, out);
//   if (out.width > box.width || out.height > box.height) ... shrink and retry

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FontStyle.h"
#include "platform/Math.h"
#include "platform/TextAlignment.h"
#include "platform/render/GlyphSource.h"

struct hb_buffer_t;
struct UBiDi;
struct UBreakIterator;

namespace quobble {

class FontFace;
class FontLibrary;

struct TextStyle {
  std::string font;  // a font of content/Fonts by file name without extension; empty = default
  float pixelSize = 32.0f;  // pixels per em
  float maxWidth = 0.0f;    // pixels; > 0 wraps lines to it, 0 keeps each paragraph on one line
  TextAlignment alignment = TextAlignment::Center;
  float lineSpacing = 1.0f;  // factor on the font's line height
  float outline = 0.0f;      // em each glyph grows by (the outline pass); 0..0.2
  std::string language;      // BCP 47 tag of the text ("ja", "ar"); empty = from the script
  // Bold: the shipped faces as they are; the other styles are made from them.
  FontStyle fontStyle = FontStyle::Bold;
};

struct LaidOutGlyph {
  Vec2 min, max;                // pixels, box's top left, y up
  Vec2 uvMin, uvMax;            // in the glyph picture, uvMin at the glyph's top left
  std::uint32_t character = 0;  // index of its (first) character, in code points
};

struct LaidOutLine {
  std::size_t firstGlyph = 0;  // into LaidOutText::glyphs
  std::size_t glyphCount = 0;
  std::size_t firstCharacter = 0;  // code points of the text on this line
  std::size_t endCharacter = 0;
  float left = 0.0f;      // pixels from the box's left edge to the line's start
  float width = 0.0f;     // pixels, without trailing spaces
  float baseline = 0.0f;  // pixels, y up from the box's top (negative)
};

struct LaidOutText {
  std::vector<LaidOutGlyph> glyphs;  // every visible glyph, line by line
  std::vector<LaidOutLine> lines;
  float width = 0.0f;              // pixels: the widest line
  float height = 0.0f;             // pixels: every line's height
  int missingGlyphs = 0;           // characters that no font has a glyph for
  std::uint32_t atlasVersion = 0;  // the glyph picture's version after the layout
};

class TextLayout : public GlyphSource {
 public:
  explicit TextLayout(FontLibrary& library);
  ~TextLayout() override;
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  void Layout(std::string_view utf8, const TextStyle& style, LaidOutText& out);
  LaidOutText Layout(std::string_view utf8, const TextStyle& style);

  // GlyphSource: one line in em at the baseline, for world-space labels.
  float Layout(const std::string& utf8, const std::string& font, float outline,
               std::vector<GlyphQuad>& out) override;
  const CoverageImage& Picture() const override;
  std::uint32_t Version() const override;
  int UvRows() const override;

  FontLibrary& Fonts() { return fonts; }

 private:
  struct Shaped {
    unsigned glyph = 0;
    const FontFace* font = nullptr;
    std::uint32_t cluster = 0;  // index of its first character in the text
    float advance = 0.0f;       // em
    Vec2 offset;                // em
  };
  // Characters of one bidi level, script and font: shaped as one HarfBuzz run.
  struct Item {
    std::size_t begin = 0, end = 0;  // characters of the text
    const FontFace* font = nullptr;
    std::uint32_t script = 0;  // hb_script_t
    bool rightToLeft = false;
    std::size_t firstGlyph = 0, glyphCount = 0;  // in `shaped`, in visual order
  };

  void Decode(std::string_view utf8);
  void LayoutParagraph(std::size_t begin, std::size_t end, const TextStyle& style,
                       LaidOutText& out);
  bool ResolveLevels(std::size_t begin, std::size_t end);
  void Itemize(std::size_t begin, std::size_t end);
  int Shape(Item& item, const TextStyle& style);
  void BreakLines(std::size_t begin, std::size_t end, const TextStyle& style);
  float Advance(std::size_t begin, std::size_t end) const;
  void EmitLine(std::size_t paragraph, std::size_t begin, std::size_t end, bool bidi,
                const TextStyle& style, LaidOutText& out);
  void EmitRun(std::size_t begin, std::size_t end, bool rightToLeft, float& pen,
               const TextStyle& style, LaidOutText& out);
  void EmitGlyphs(const Item& item, std::size_t begin, std::size_t end, float& pen,
                  const TextStyle& style, LaidOutText& out);
  void Align(const TextStyle& style, LaidOutText& out) const;

  FontLibrary& fonts;
  const FontFace* primary = nullptr;  // the font of the text in work
  float lineHeight = 1.2f;            // em, of the text in work
  float ascender = 0.8f;
  float descender = 0.2f;
  hb_buffer_t* buffer = nullptr;
  UBiDi* paragraphBidi = nullptr;
  UBiDi* lineBidi = nullptr;
  UBreakIterator* breaks = nullptr;  // line breaks of breakLanguage
  std::string breakLanguage;
  std::u32string text;                // the whole text, decoded
  std::u16string utf16;               // the same for ICU
  std::vector<std::uint32_t> at16;    // UTF-16 index of each character (and of the end)
  std::vector<std::uint8_t> levels;   // bidi level of each character of the paragraph in work
  std::vector<Item> items;            // of the paragraph in work, in logical order
  std::vector<Shaped> shaped;         // of the paragraph in work
  std::vector<float> advances;        // em per character of the text
  std::vector<std::size_t> lineEnds;  // character after each line of the paragraph in work
  LaidOutText scratch;                // the GlyphSource path's
};

}  // namespace quobble
