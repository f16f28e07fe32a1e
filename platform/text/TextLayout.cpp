#include "platform/text/TextLayout.h"

#include <hb.h>

#include <cmath>

#include "platform/text/FontLibrary.h"

namespace quobble {
namespace {

// Characters that take the font of their neighbours and are never missing
// glyphs when no font draws them (spaces, controls, joiners, direction marks).
bool IsInvisible(char32_t c) {
  return c < 0x20 || c == 0x7F || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0000 && c <= 0xE01EF);
}

bool IsSpace(char32_t c) { return c == U' ' || c == 0xA0 || c == 0x3000 || c == 0x202F; }

// UTF-8 to UTF-32; a malformed byte becomes U+FFFD so that bad text never
// stops the layout.
void DecodeUtf8(std::string_view utf8, std::u32string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    bool good = length > 0 && i + std::size_t(length) <= utf8.size();
    for (int k = 1; good && k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
      good = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(good ? c : U'\uFFFD');
    i += good ? std::size_t(length) : 1;
  }
}

}  // namespace

TextLayout::TextLayout(FontLibrary& library) : fonts(library), buffer(hb_buffer_create()) {}

TextLayout::~TextLayout() { hb_buffer_destroy(buffer); }

const Image& TextLayout::Picture() const { return fonts.Atlas().Picture(); }

std::uint32_t TextLayout::Version() const { return fonts.Atlas().Version(); }

LaidOutText TextLayout::Layout(std::string_view utf8, const TextStyle& style) {
  LaidOutText out;
  Layout(utf8, style, out);
  return out;
}

void TextLayout::Layout(std::string_view utf8, const TextStyle& style, LaidOutText& out) {
  out.glyphs.clear();
  out.lines.clear();
  out.width = out.height = 0.0f;
  out.missingGlyphs = 0;
  DecodeUtf8(utf8, text);
  const FontFace* primary = fonts.FindOrDefault(style.font);
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != U'\n') continue;
    LayoutParagraph(begin, i, style, primary, out);
    begin = i + 1;
  }
  Align(style, out);
  out.atlasVersion = fonts.Atlas().Version();
}

// Runs of one font: a character goes to the first font that has it, and
// spaces and marks stay with the run they are in.
void TextLayout::Itemize(std::size_t begin, std::size_t end, const FontFace* primary) {
  runs.clear();
  for (std::size_t i = begin; i < end; ++i) {
    const char32_t c = text[i];
    const FontFace* font = nullptr;
    if (!runs.empty() && (IsInvisible(c) || IsSpace(c)) && runs.back().font &&
        (IsInvisible(c) || runs.back().font->HasGlyph(c)))
      font = runs.back().font;
    else
      font = fonts.FontFor(c, primary);
    if (!font) font = primary;
    if (runs.empty() || runs.back().font != font)
      runs.push_back({i, i + 1, font, false});
    else
      runs.back().end = i + 1;
  }
}

// Shapes a run into `shaped`, with the whole text as context (Arabic joins
// across a font change); positions in em.
void TextLayout::Shape(const Run& run, const TextStyle& style) {
  if (!run.font) return;
  hb_buffer_reset(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()),
                      unsigned(run.begin), int(run.end - run.begin));
  hb_buffer_guess_segment_properties(buffer);
  if (!style.language.empty())
    hb_buffer_set_language(
        buffer, hb_language_from_string(style.language.c_str(), int(style.language.size())));
  hb_shape(run.font->Shaper(), buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  // HarfBuzz positions are in 26.6 pixels at the face's size.
  const float toEm = 1.0f / (64.0f * float(GlyphAtlas::kPixelsPerEm));
  for (unsigned i = 0; i < count; ++i)
    shaped.push_back({info[i].codepoint,
                      run.font,
                      info[i].cluster,
                      float(pos[i].x_advance) * toEm,
                      {float(pos[i].x_offset) * toEm, float(pos[i].y_offset) * toEm}});
}

float TextLayout::Advance(std::size_t begin, std::size_t end) const {
  float sum = 0.0f;
  for (std::size_t i = begin; i < end; ++i) sum += advances[i];
  return sum;
}

// Greedy wrapping at spaces: a line takes words while they fit in maxWidth;
// a word wider than the box stands on a line of its own.
void TextLayout::LayoutParagraph(std::size_t begin, std::size_t end, const TextStyle& style,
                                 const FontFace* primary, LaidOutText& out) {
  Itemize(begin, end, primary);
  for (const Run& run : runs)
    for (std::size_t i = run.begin; i < run.end; ++i)
      if (!fonts.FontFor(text[i], run.font) && !IsInvisible(text[i]) && !IsSpace(text[i]))
        ++out.missingGlyphs;
  shaped.clear();
  for (const Run& run : runs) Shape(run, style);
  advances.assign(text.size(), 0.0f);
  for (const Shaped& g : shaped) advances[g.cluster] += g.advance;
  const float limit = style.maxWidth > 0.0f ? style.maxWidth / style.pixelSize : 0.0f;
  std::size_t lineStart = begin;
  std::size_t lastBreak = begin;  // the start of the last word that began on this line
  for (std::size_t i = begin; i <= end; ++i) {
    const bool wordEnds = i == end || IsSpace(text[i]);
    if (!wordEnds) continue;
    if (limit > 0.0f && lastBreak > lineStart && Advance(lineStart, i) > limit) {
      EmitLine(lineStart, lastBreak, style, out);
      lineStart = lastBreak;
    }
    std::size_t next = i;
    while (next < end && IsSpace(text[next])) ++next;
    lastBreak = next;
    i = next == i ? i : next - 1;
  }
  EmitLine(lineStart, end, style, out);
}

void TextLayout::EmitLine(std::size_t begin, std::size_t end, const TextStyle& style,
                          LaidOutText& out) {
  std::size_t last = end;
  while (last > begin && IsSpace(text[last - 1])) --last;
  const FontFace* primary = fonts.FindOrDefault(style.font);
  LaidOutLine line;
  line.firstGlyph = out.glyphs.size();
  const float lineHeight = (primary ? primary->LineHeight() : 1.2f) * style.lineSpacing;
  const float ascender = primary ? primary->Ascender() : 0.8f;
  line.baseline = -(ascender + lineHeight * float(out.lines.size())) * style.pixelSize;
  Itemize(begin, last, primary);
  shaped.clear();
  for (const Run& run : runs) Shape(run, style);
  const int outline64 = int(std::lround(style.outline * float(GlyphAtlas::kPixelsPerEm) * 64.0f));
  float pen = 0.0f;  // em
  for (const Shaped& g : shaped) {
    const GlyphAtlas::Entry& entry = fonts.Atlas().Get(*g.font, g.glyph, outline64);
    if (entry.visible && g.glyph != 0) {
      const Vec2 at{pen + g.offset.x, g.offset.y};
      const Vec2 base{0.0f, line.baseline};
      out.glyphs.push_back({(entry.min + at) * style.pixelSize + base,
                            (entry.max + at) * style.pixelSize + base, entry.uvMin, entry.uvMax});
    }
    pen += g.advance;
  }
  line.width = pen * style.pixelSize;
  line.glyphCount = out.glyphs.size() - line.firstGlyph;
  out.lines.push_back(line);
  out.width = std::max(out.width, line.width);
  out.height = (ascender + (primary ? primary->Descender() : 0.2f) +
                lineHeight * float(out.lines.size() - 1)) *
               style.pixelSize;
}

// Lines sit at the box's left, centre or right; the box is maxWidth wide
// when wrapping, else as wide as the widest line.
void TextLayout::Align(const TextStyle& style, LaidOutText& out) const {
  const float box = style.maxWidth > 0.0f ? style.maxWidth : out.width;
  for (LaidOutLine& line : out.lines) {
    const float room = box - line.width;
    line.left = style.alignment == TextAlignment::Left    ? 0.0f
                : style.alignment == TextAlignment::Right ? room
                                                          : room * 0.5f;
    for (std::size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
      out.glyphs[i].min.x += line.left;
      out.glyphs[i].max.x += line.left;
    }
  }
}

float TextLayout::Layout(const std::string& utf8, const std::string& font, float outline,
                         std::vector<GlyphQuad>& out) {
  TextStyle style;
  style.font = font;
  style.pixelSize = 1.0f;
  style.alignment = TextAlignment::Left;
  style.outline = outline;
  Layout(utf8, style, scratch);
  for (const LaidOutLine& line : scratch.lines)
    for (std::size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
      const LaidOutGlyph& g = scratch.glyphs[i];
      const Vec2 base{0.0f, line.baseline};
      out.push_back({g.min - base, g.max - base, g.uvMin, g.uvMax});
    }
  return scratch.width;
}

}  // namespace quobble
