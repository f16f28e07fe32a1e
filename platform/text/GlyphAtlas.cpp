/*
 * Keeps one coverage picture for the glyphs of several fonts. Get looks a glyph up by font id,
 * index, outline and style; on a miss Rasterize restyles the outline, strokes it, renders it and
 * copies the pixels to the spot Place finds. Place fills shelves from top to bottom and has
 * Reserve add rows when needed. Space is not given back, so the picture only gains glyphs.
 */
#include "platform/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>

#include "platform/Log.h"
#include "platform/text/FontFace.h"

namespace quobble {
namespace {

constexpr int kGap = 2;  // pixels between glyphs in the picture
// How much thinner a stroke of the bold faces draws in the regular styles:
// 0.03 em at kPixelsPerEm, in 1/64 pixel (a bold stem is about 0.14 em).
constexpr FT_Pos kThinning64 = FT_Pos(0.03 * GlyphAtlas::kPixelsPerEm * 64);
// The slant of the italic styles: x grows by 0.21 of y (about 12 degrees), 16.16.
constexpr FT_Fixed kSlant = 0x0366A;

// Makes `style` from a bold face's outline glyph, about its own baseline.
void Restyle(FT_Glyph glyph, FontStyle style) {
  // Bold is the face as loaded, and a bitmap glyph has no outline to change.
  if (style == FontStyle::Bold || glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
  FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
  // 0.03 * 64 * 64 is 122.88, cut to 122, so strokes lose about 1.9 pixels; the bold styles skip
  // this.
  if (style == FontStyle::Normal || style == FontStyle::Italic)
    FT_Outline_EmboldenXY(&outline, -kThinning64, -kThinning64);
  if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) {
    // A point 40 pixels up shifts right by about 8.5, while points on the baseline stay put.
    FT_Matrix slant{0x10000, kSlant, 0, 0x10000};
    FT_Outline_Transform(&outline, &slant);
  }
}

}  // namespace

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  if (penX + w + kGap > kPictureSide) {
    penX = 1;
    penY += shelf + kGap;
    shelf = 0;
  }
  if (w + kGap > kPictureSide || !Reserve(penY + h + kGap)) return false;
  x = penX;
  y = penY;
  penX += w + kGap;
  shelf = std::max(shelf, h);
  return true;
}

// Grows the picture to hold `rows` rows; false past kPictureSide.
bool GlyphAtlas::Reserve(int rows) {
  if (rows > kPictureSide) return false;
  int height = picture.Height();
  if (rows <= height) return true;
  while (height < rows) height *= 2;
  // From 128 rows, a need for 300 doubles to 256, then 512, so 384 rows are added.
  picture.AddRows(std::min(height, kPictureSide) - picture.Height());
  return true;
}

GlyphAtlas::Entry GlyphAtlas::Rasterize(const FontFace& font, unsigned index, int outline64,
                                        FontStyle style) {
  Entry entry;
  // The face has to be sized to kPixelsPerEm already, since the em values below divide by it.
  FT_Face face = font.Face();
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return entry;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return entry;
  // Styling comes before stroking so that the outline follows the thinned or slanted shape.
  Restyle(glyph, style);
  if (outline64 > 0) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, outline64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
    FT_Stroker_Done(stroker);
  }
  FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
  const FT_BitmapGlyph bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const int w = int(bitmap->bitmap.width);
  const int h = int(bitmap->bitmap.rows);
  int x = 0, y = 0;
  if (w > 0 && h > 0 && Place(w, h, x, y)) {
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col)
        picture.At(x + col, y + row) = bitmap->bitmap.buffer[row * bitmap->bitmap.pitch + col];
    const float em = float(kPixelsPerEm);
    const float side = float(kPictureSide);
    const float rows = float(UvRows());
    entry.visible = true;
    entry.min = {float(bitmap->left) / em, float(bitmap->top - h) / em};
    entry.max = {float(bitmap->left + w) / em, float(bitmap->top) / em};
    // v divides by 2048 even while the picture has 128 rows: y 64 gives 1/32.
    entry.uvMin = {float(x) / side, float(y) / rows};
    entry.uvMax = {float(x + w) / side, float(y + h) / rows};
    ++version;
  } else if (w > 0 && h > 0) {
    Log::Warning("The glyph picture is full; a glyph is not drawn");
  }
  FT_Done_Glyph(glyph);
  return entry;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const FontFace& font, unsigned index, int outline64,
                                         FontStyle style) {
  const auto key = std::make_tuple(font.Id(), index, outline64, int(style));
  auto it = glyphs.find(key);
  // Failed and blank glyphs are cached too, so each key is rasterised once.
  if (it == glyphs.end()) it = glyphs.emplace(key, Rasterize(font, index, outline64, style)).first;
  return it->second;
}

}  // namespace quobble
