#include "platform/text/TextLayout.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/text/FontLibrary.h"

namespace quobble {
namespace {

// Characters drawn by no glyph: controls, joiners, direction marks and
// variation selectors. They take the font of their neighbours and are never
// missing glyphs.
bool IsInvisible(char32_t c) {
  return c < 0x20 || c == 0x7F || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0000 && c <= 0xE01EF) || c == 0x061C;
}

// Space separators: HarfBuzz draws one the font lacks as the font's own
// space, resized, so they are never missing either.
bool IsSpace(char32_t c) {
  return c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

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
    good = good && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    out.push_back(good ? c : U'\uFFFD');
    i += good ? std::size_t(length) : 1;
  }
}

hb_script_t ScriptOf(char32_t c) { return hb_unicode_script(hb_unicode_funcs_get_default(), c); }

bool IsRealScript(hb_script_t s) {
  return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
}

}  // namespace

TextLayout::TextLayout(FontLibrary& library)
    : fonts(library),
      buffer(hb_buffer_create()),
      paragraphBidi(ubidi_open()),
      lineBidi(ubidi_open()) {}

TextLayout::~TextLayout() {
  hb_buffer_destroy(buffer);
  ubidi_close(lineBidi);
  ubidi_close(paragraphBidi);
  if (breaks) ubrk_close(breaks);
}

const CoverageImage& TextLayout::Picture() const { return fonts.Atlas().Picture(); }
int TextLayout::UvRows() const { return GlyphAtlas::UvRows(); }

std::uint32_t TextLayout::Version() const { return fonts.Atlas().Version(); }

LaidOutText TextLayout::Layout(std::string_view utf8, const TextStyle& style) {
  LaidOutText out;
  Layout(utf8, style, out);
  return out;
}

// [SECTION] Text and paragraphs.

void TextLayout::Decode(std::string_view utf8) {
  DecodeUtf8(utf8, text);
  utf16.clear();
  at16.clear();
  for (const char32_t c : text) {
    at16.push_back(std::uint32_t(utf16.size()));
    if (c < 0x10000) {
      utf16.push_back(char16_t(c));
    } else {
      utf16.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
      utf16.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  at16.push_back(std::uint32_t(utf16.size()));
}

void TextLayout::Layout(std::string_view utf8, const TextStyle& style, LaidOutText& out) {
  out.glyphs.clear();
  out.lines.clear();
  out.width = out.height = 0.0f;
  out.missingGlyphs = 0;
  Decode(utf8);
  primary = fonts.FindOrDefault(style.font);
  ascender = primary ? primary->Ascender() : 0.8f;
  descender = primary ? primary->Descender() : 0.2f;
  lineHeight = (primary ? primary->LineHeight() : 1.2f) * style.lineSpacing;
  advances.assign(text.size(), 0.0f);
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != U'\n') continue;
    LayoutParagraph(begin, i, style, out);
    begin = i + 1;
  }
  const float lines = float(std::max<std::size_t>(out.lines.size(), 1));
  out.height = (ascender + descender + lineHeight * (lines - 1.0f)) * style.pixelSize;
  Align(style, out);
  out.atlasVersion = fonts.Atlas().Version();
}

// Bidi levels, items and their shapes in logical order, then lines at the
// break opportunities, each drawn in visual order.
void TextLayout::LayoutParagraph(std::size_t begin, std::size_t end, const TextStyle& style,
                                 LaidOutText& out) {
  const bool bidi = ResolveLevels(begin, end);
  Itemize(begin, end);
  shaped.clear();
  for (Item& item : items) out.missingGlyphs += Shape(item, style);
  BreakLines(begin, end, style);
  std::size_t lineStart = begin;
  for (const std::size_t lineEnd : lineEnds) {
    EmitLine(begin, lineStart, lineEnd, bidi, style, out);
    lineStart = lineEnd;
  }
}

// [SECTION] Bidi levels and items.

// The paragraph's embedding levels (even: left to right); false when ICU
// could not resolve them, and the paragraph is then read left to right.
bool TextLayout::ResolveLevels(std::size_t begin, std::size_t end) {
  levels.assign(end - begin, 0);
  if (begin == end) return false;
  UErrorCode status = U_ZERO_ERROR;
  ubidi_setPara(paragraphBidi, reinterpret_cast<const UChar*>(utf16.data()) + at16[begin],
                std::int32_t(at16[end] - at16[begin]), UBIDI_DEFAULT_LTR, nullptr, &status);
  if (U_FAILURE(status)) {
    Log::Warning(std::string("Bidi ordering failed: ") + u_errorName(status));
    return false;
  }
  for (std::size_t i = begin; i < end; ++i)
    levels[i - begin] = ubidi_getLevelAt(paragraphBidi, std::int32_t(at16[i] - at16[begin]));
  return true;
}

// Items of one level, script and font. Common characters (spaces, digits,
// punctuation) and marks take the script of the text around them; a
// character goes to the first font that has it, and spaces and marks stay in
// the font of the item they are in.
void TextLayout::Itemize(std::size_t begin, std::size_t end) {
  items.clear();
  hb_script_t script = HB_SCRIPT_LATIN;
  for (std::size_t i = begin; i < end; ++i)
    if (IsRealScript(ScriptOf(text[i]))) {
      script = ScriptOf(text[i]);
      break;
    }
  for (std::size_t i = begin; i < end; ++i) {
    const char32_t c = text[i];
    const hb_script_t own = ScriptOf(c);
    if (IsRealScript(own)) script = own;
    const bool follows = IsInvisible(c) || IsSpace(c) || own == HB_SCRIPT_INHERITED;
    const FontFace* font = nullptr;
    if (follows && !items.empty() && items.back().font &&
        (IsInvisible(c) || IsSpace(c) || items.back().font->HasGlyph(c)))
      font = items.back().font;
    else
      font = fonts.FontFor(c, primary);
    // No font has it: a mark may still compose with its base in the base's
    // font; what stays undrawn is counted after shaping.
    if (!font) font = items.empty() || !items.back().font ? primary : items.back().font;
    const bool rtl = (levels[i - begin] & 1) != 0;
    if (!items.empty() && items.back().font == font &&
        items.back().script == std::uint32_t(script) && items.back().rightToLeft == rtl)
      items.back().end = i + 1;
    else
      items.push_back({i, i + 1, font, std::uint32_t(script), rtl, 0, 0});
  }
}

// Shapes an item with the whole text as context (Arabic joins across a font
// change); its glyphs go to `shaped` in visual order, positions in em.
// Returns how many characters its font could not draw (.notdef glyphs).
int TextLayout::Shape(Item& item, const TextStyle& style) {
  item.firstGlyph = shaped.size();
  item.glyphCount = 0;
  if (!item.font) return int(item.end - item.begin);
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()),
                      unsigned(item.begin), int(item.end - item.begin));
  hb_buffer_set_direction(buffer, item.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, hb_script_t(item.script));
  if (!style.language.empty())
    hb_buffer_set_language(
        buffer, hb_language_from_string(style.language.c_str(), int(style.language.size())));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(item.font->Shaper(), buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  // HarfBuzz positions are in 26.6 pixels at the face's size.
  const float toEm = 1.0f / (64.0f * float(GlyphAtlas::kPixelsPerEm));
  int missing = 0;
  for (unsigned i = 0; i < count; ++i) {
    const char32_t c = text[info[i].cluster];
    if (info[i].codepoint == 0 && !IsInvisible(c) && !IsSpace(c)) ++missing;
    shaped.push_back({info[i].codepoint,
                      item.font,
                      info[i].cluster,
                      float(pos[i].x_advance) * toEm,
                      {float(pos[i].x_offset) * toEm, float(pos[i].y_offset) * toEm}});
    advances[info[i].cluster] += float(pos[i].x_advance) * toEm;
  }
  item.glyphCount = count;
  return missing;
}

// [SECTION] Lines.

float TextLayout::Advance(std::size_t begin, std::size_t end) const {
  float sum = 0.0f;
  for (std::size_t i = begin; i < end; ++i) sum += advances[i];
  return sum;
}

// Greedy lines at ICU's break opportunities (after spaces; between CJK
// characters; between Thai words, from its dictionary): a line takes
// segments while they fit in maxWidth, trailing spaces not counted. A segment
// wider than the box stands on a line of its own and overflows it.
void TextLayout::BreakLines(std::size_t begin, std::size_t end, const TextStyle& style) {
  lineEnds.clear();
  const float limit = style.maxWidth > 0.0f ? style.maxWidth / style.pixelSize : 0.0f;
  if (limit <= 0.0f || begin == end) {
    lineEnds.push_back(end);
    return;
  }
  UErrorCode status = U_ZERO_ERROR;
  if (!breaks || breakLanguage != style.language) {
    if (breaks) ubrk_close(breaks);
    breaks = ubrk_open(UBRK_LINE, style.language.c_str(), nullptr, 0, &status);
    breakLanguage = style.language;
  }
  const UChar* start = reinterpret_cast<const UChar*>(utf16.data()) + at16[begin];
  if (breaks && U_SUCCESS(status))
    ubrk_setText(breaks, start, std::int32_t(at16[end] - at16[begin]), &status);
  if (!breaks || U_FAILURE(status)) {
    Log::Warning(std::string("Line breaking failed: ") + u_errorName(status));
    lineEnds.push_back(end);
    return;
  }
  std::size_t lineStart = begin, candidate = begin, character = begin;
  for (std::int32_t at = ubrk_following(breaks, 0); at != UBRK_DONE;
       at = ubrk_following(breaks, at)) {
    while (character < end && at16[character] - at16[begin] < std::uint32_t(at)) ++character;
    std::size_t visibleEnd = character;
    while (visibleEnd > lineStart && IsSpace(text[visibleEnd - 1])) --visibleEnd;
    if (Advance(lineStart, visibleEnd) > limit && candidate > lineStart) {
      lineEnds.push_back(candidate);
      lineStart = candidate;
    }
    candidate = character;
  }
  lineEnds.push_back(end);
}

// One line: its characters in visual order (ICU's runs of the line), the
// glyphs of each run's items placed from the left.
void TextLayout::EmitLine(std::size_t paragraph, std::size_t begin, std::size_t end, bool bidi,
                          const TextStyle& style, LaidOutText& out) {
  std::size_t last = end;
  while (last > begin && (IsSpace(text[last - 1]) || IsInvisible(text[last - 1]))) --last;
  LaidOutLine line;
  line.firstGlyph = out.glyphs.size();
  line.firstCharacter = begin;
  line.endCharacter = end;
  line.baseline = -(ascender + lineHeight * float(out.lines.size())) * style.pixelSize;
  out.lines.push_back(line);
  float pen = 0.0f;  // em
  UErrorCode status = U_ZERO_ERROR;
  bidi = bidi && last > begin;
  if (bidi)
    ubidi_setLine(paragraphBidi, std::int32_t(at16[begin] - at16[paragraph]),
                  std::int32_t(at16[last] - at16[paragraph]), lineBidi, &status);
  const std::int32_t runs = bidi && U_SUCCESS(status) ? ubidi_countRuns(lineBidi, &status) : 0;
  if (runs > 0 && U_SUCCESS(status)) {
    for (std::int32_t r = 0; r < runs; ++r) {
      std::int32_t logical = 0, length = 0;
      const UBiDiDirection direction = ubidi_getVisualRun(lineBidi, r, &logical, &length);
      // Back from UTF-16 offsets of the line to characters of the text.
      const std::uint32_t from = at16[begin] + std::uint32_t(logical);
      const std::uint32_t to = from + std::uint32_t(length);
      const std::size_t a =
          std::size_t(std::lower_bound(at16.begin(), at16.end(), from) - at16.begin());
      const std::size_t b =
          std::size_t(std::lower_bound(at16.begin(), at16.end(), to) - at16.begin());
      EmitRun(a, b, direction == UBIDI_RTL, pen, style, out);
    }
  } else {
    EmitRun(begin, last, false, pen, style, out);
  }
  LaidOutLine& done = out.lines.back();
  done.width = pen * style.pixelSize;
  done.glyphCount = out.glyphs.size() - done.firstGlyph;
  out.width = std::max(out.width, done.width);
}

// The items of [begin, end) in visual order: reversed in a right-to-left run.
void TextLayout::EmitRun(std::size_t begin, std::size_t end, bool rightToLeft, float& pen,
                         const TextStyle& style, LaidOutText& out) {
  const auto emit = [&](const Item& item) {
    const std::size_t a = std::max(begin, item.begin), b = std::min(end, item.end);
    if (a < b) EmitGlyphs(item, a, b, pen, style, out);
  };
  if (rightToLeft)
    for (auto it = items.rbegin(); it != items.rend(); ++it) emit(*it);
  else
    for (const Item& item : items) emit(item);
}

// The item's glyphs whose characters lie in [begin, end), in visual order.
void TextLayout::EmitGlyphs(const Item& item, std::size_t begin, std::size_t end, float& pen,
                            const TextStyle& style, LaidOutText& out) {
  const int outline64 = int(std::lround(style.outline * float(GlyphAtlas::kPixelsPerEm) * 64.0f));
  const float baseline = out.lines.back().baseline;
  for (std::size_t i = item.firstGlyph; i < item.firstGlyph + item.glyphCount; ++i) {
    const Shaped& g = shaped[i];
    if (g.cluster < begin || g.cluster >= end) continue;
    const GlyphAtlas::Entry& entry =
        fonts.Atlas().Get(*g.font, g.glyph, outline64, style.fontStyle);
    if (entry.visible && g.glyph != 0) {
      const Vec2 at{pen + g.offset.x, g.offset.y};
      const Vec2 base{0.0f, baseline};
      out.glyphs.push_back({(entry.min + at) * style.pixelSize + base,
                            (entry.max + at) * style.pixelSize + base, entry.uvMin, entry.uvMax,
                            g.cluster});
    }
    pen += g.advance;
  }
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

// [SECTION] The renderer's one-line labels.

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
