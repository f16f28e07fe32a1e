/*
 * Turns a line of UTF-8 into textured quads in em units. Layout shapes the line with HarfBuzz and
 * asks Glyph for each resulting glyph; on a new pair of index and outline, Rasterize draws it and
 * Place finds its spot in the picture. The methods rely on the handles that Load sets up. A call
 * to Layout can add pixels, so Version is worth reading after it.
 */
#include "platform/text/FreetypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>

#include "platform/Log.h"

namespace quobble {
namespace {
constexpr int kGap = 2;  // pixels between glyphs in the picture
}

std::unique_ptr<FreetypeFont> FreetypeFont::Load(const std::string& path) {
  std::unique_ptr<FreetypeFont> font(new FreetypeFont());
  // The chain stops at the first failure, and returning destroys the object, which releases the
  // handles opened so far.
  if (FT_Init_FreeType(&font->library) != 0 ||
      FT_New_Face(font->library, path.c_str(), 0, &font->face) != 0 ||
      FT_Set_Pixel_Sizes(font->face, 0, kPixelsPerEm) != 0) {
    Log::Error("Could not load the font " + path);
    return nullptr;
  }
  font->shaper = hb_ft_font_create_referenced(font->face);
  font->buffer = hb_buffer_create();
  return font;
}

FreetypeFont::~FreetypeFont() {
  if (buffer) hb_buffer_destroy(buffer);
  // The shaper holds a reference to the face, and the library has to outlive both.
  if (shaper) hb_font_destroy(shaper);
  if (face) FT_Done_Face(face);
  if (library) FT_Done_FreeType(library);
}

bool FreetypeFont::Place(int w, int h, int& x, int& y) {
  // With penX 1000 and w 30, 1032 passes 1024, so the glyph opens a new shelf under the tallest
  // one of the last.
  if (penX + w + kGap > kPictureSide) {
    penX = 1;
    penY += shelf + kGap;
    shelf = 0;
  }
  if (w + kGap > kPictureSide || penY + h + kGap > kPictureSide) return false;
  x = penX;
  y = penY;
  penX += w + kGap;
  shelf = std::max(shelf, h);
  return true;
}

FreetypeFont::Cached FreetypeFont::Rasterize(unsigned index, int outline64) {
  Cached cached;
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return cached;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return cached;
  if (outline64 > 0) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, outline64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The 0 picks the outer border, and the 1 replaces the glyph and frees the old one.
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
        picture.At(x + col, y + row) = {255, 255, 255,
                                        bitmap->bitmap.buffer[row * bitmap->bitmap.pitch + col]};
    const float em = float(kPixelsPerEm);
    const float side = float(kPictureSide);
    cached.visible = true;
    // top is measured up from the baseline: with top 45 and h 50 the quad starts at -5/64 em,
    // below it.
    cached.min = {float(bitmap->left) / em, float(bitmap->top - h) / em};
    cached.max = {float(bitmap->left + w) / em, float(bitmap->top) / em};
    cached.uvMin = {float(x) / side, float(y) / side};
    cached.uvMax = {float(x + w) / side, float(y + h) / side};
    ++version;
  } else if (w > 0 && h > 0) {
    Log::Warning("The glyph picture is full; a glyph is not drawn");
  }
  FT_Done_Glyph(glyph);
  return cached;
}

const FreetypeFont::Cached& FreetypeFont::Glyph(unsigned index, int outline64) {
  const auto key = std::make_pair(index, outline64);
  auto it = glyphs.find(key);
  // A blank result is cached as well; map entries do not move, so the reference outlives later
  // insertions.
  if (it == glyphs.end()) it = glyphs.emplace(key, Rasterize(index, outline64)).first;
  return it->second;
}

float FreetypeFont::Layout(const std::string& utf8, float outline, std::vector<GlyphQuad>& out) {
  hb_buffer_reset(buffer);
  hb_buffer_add_utf8(buffer, utf8.c_str(), int(utf8.size()), 0, int(utf8.size()));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  // HarfBuzz positions are in 26.6 pixels at the face's size.
  const float toEm = 1.0f / (64.0f * float(kPixelsPerEm));
  // An outline of 0.05 em gives 204.8, rounded to 205; nearly equal outlines thus share one cached
  // glyph.
  const int outline64 = int(std::lround(outline * float(kPixelsPerEm) * 64.0f));
  float pen = 0.0f;
  for (unsigned i = 0; i < count; ++i) {
    const Cached& g = Glyph(info[i].codepoint, outline64);
    if (g.visible) {
      const Vec2 at{pen + float(pos[i].x_offset) * toEm, float(pos[i].y_offset) * toEm};
      out.push_back({g.min + at, g.max + at, g.uvMin, g.uvMax});
    }
    // Invisible glyphs such as spaces still move the pen.
    pen += float(pos[i].x_advance) * toEm;
  }
  return pen;
}

}  // namespace quobble
