#pragma once
// What the renderer needs of a font: shaped, rasterised glyphs in a picture
// that grows as new glyphs are asked for. The FreeType implementation is
// TextLayout in platform/text; tests may supply their own.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/CoverageImage.h"

namespace quobble {

struct GlyphQuad {
  Vec2 min;  // em, relative to the pen's start on the baseline, y up
  Vec2 max;
  Vec2 uvMin;  // top left in the glyph picture
  Vec2 uvMax;
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // Shapes one line in the named font (empty = the default one, characters it
  // lacks from the fallback fonts); appends a quad per visible glyph and
  // returns the line's advance in em. outline > 0 asks for glyphs grown by
  // that many em.
  virtual float Layout(const std::string& utf8, const std::string& font, float outline,
                       std::vector<GlyphQuad>& out) = 0;
  // The glyphs' coverage; they are drawn white, tinted by their vertices.
  virtual const CoverageImage& Picture() const = 0;
  // Changes whenever Picture() gains glyphs (or rows), so the renderer uploads it again.
  virtual std::uint32_t Version() const = 0;
  // The rows a glyph's v of 1 stands for: the picture's height unless the
  // picture grows downward while v keeps the scale of its largest size.
  virtual int UvRows() const { return Picture().Height(); }
};

}  // namespace quobble
