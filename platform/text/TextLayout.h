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

#include "platform/Math.h"
#include "platform/TextAlignment.h"
#include "platform/render/GlyphSource.h"

struct hb_buffer_t;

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
};

struct LaidOutGlyph {
  Vec2 min, max;      // pixels, box's top left, y up
  Vec2 uvMin, uvMax;  // in the glyph picture, uvMin at the glyph's top left
};

struct LaidOutLine {
  std::size_t firstGlyph = 0;  // into LaidOutText::glyphs
  std::size_t glyphCount = 0;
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
  const Image& Picture() const override;
  std::uint32_t Version() const override;

  FontLibrary& Fonts() { return fonts; }

 private:
  struct Shaped {
    unsigned glyph = 0;
    const FontFace* font = nullptr;
    std::uint32_t cluster = 0;  // index of the first character in the paragraph
    float advance = 0.0f;       // em
    Vec2 offset;                // em
  };
  struct Run {
    std::size_t begin = 0, end = 0;  // characters of the paragraph
    const FontFace* font = nullptr;
    bool rightToLeft = false;
  };

  void Decode(std::string_view utf8);
  void LayoutParagraph(std::size_t begin, std::size_t end, const TextStyle& style,
                       const FontFace* primary, LaidOutText& out);
  void Itemize(std::size_t begin, std::size_t end, const FontFace* primary);
  void Shape(const Run& run, const TextStyle& style);
  float Advance(std::size_t begin, std::size_t end) const;
  void EmitLine(std::size_t begin, std::size_t end, const TextStyle& style, LaidOutText& out);
  void Align(const TextStyle& style, LaidOutText& out) const;

  FontLibrary& fonts;
  hb_buffer_t* buffer = nullptr;
  std::u32string text;           // the whole text, decoded
  std::vector<Run> runs;         // of the paragraph in work
  std::vector<Shaped> shaped;    // of the paragraph in work, in logical order
  std::vector<float> advances;   // em per character of the paragraph in work
  std::vector<GlyphQuad> quads;  // the GlyphSource path's scratch
  LaidOutText scratch;
};

}  // namespace quobble
