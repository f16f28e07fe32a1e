#pragma once
// FreeType backend of the glyph picture shared by every font. Implements
// rasterising a glyph on first use at kPixelsPerEm into a growing coverage
// picture (the glyphs are drawn white), also outlined glyphs grown with
// FreeType's stroker, and packing them in shelves. The picture is
// kPictureSide wide and starts kFirstRows tall; it gains rows (doubling, up
// to kPictureSide) only when a shelf does not fit, so a language with few
// glyphs keeps it small.

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/FontStyle.h"
#include "platform/Math.h"
#include "platform/render/CoverageImage.h"

struct FT_LibraryRec_;

namespace quobble {

class FontFace;

class GlyphAtlas {
 public:
  static constexpr int kPixelsPerEm = 64;
  static constexpr int kPictureSide = 2048;  // pixels: room for a CJK language's texts
  static constexpr int kFirstRows = 128;     // rows of the picture before any growth

  struct Entry {
    bool visible = false;
    Vec2 min, max;  // em, from the pen on the baseline, y up
    Vec2 uvMin, uvMax;
  };

  explicit GlyphAtlas(FT_LibraryRec_* freetype) : library(freetype) {}

  // The glyph `index` of `font` in `style`, grown by `outline64` (1/64 pixel
  // at kPixelsPerEm); rasterised on the first call.
  const Entry& Get(const FontFace& font, unsigned index, int outline64,
                   FontStyle style = FontStyle::Bold);
  const CoverageImage& Picture() const { return picture; }
  // The glyphs' v runs over kPictureSide rows whatever the picture's height,
  // so coordinates handed out stay valid as it grows.
  static constexpr int UvRows() { return kPictureSide; }
  // Changes whenever the picture gains glyphs.
  std::uint32_t Version() const { return version; }

 private:
  Entry Rasterize(const FontFace& font, unsigned index, int outline64, FontStyle style);
  bool Place(int w, int h, int& x, int& y);
  bool Reserve(int rows);

  FT_LibraryRec_* library;
  CoverageImage picture{kPictureSide, kFirstRows};
  // By font id, glyph index, outline and style.
  std::map<std::tuple<int, unsigned, int, int>, Entry> glyphs;
  int penX = 1, penY = 1, shelf = 0;  // packing of the picture, pixels
  std::uint32_t version = 1;
};

}  // namespace quobble
