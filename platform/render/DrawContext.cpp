/*
 * Converts sprites' local axes, line segments and text into coloured quads appended to the frame's
 * DrawList. Text picks the glyph texture itself, then runs the glyph layout once for the fill and
 * once before it for an outline; Segment leaves the choice of texture to its caller.
 */
#include "platform/render/DrawContext.h"

#include <algorithm>

#include "platform/Transform.h"

namespace quobble {
namespace {

// Labels sit with their baseline this far below their origin, so that
// capitals are centred on it (em).
constexpr float kBaselineDrop = 0.36f;
constexpr float kMaxOutline = 0.2f;  // em

}  // namespace

// Subtracting the origin leaves the axes free of translation. For an object at (5, 2) scaled by 2,
// (1, 0, 0) lands on (7, 2), so ex is (2, 0).
DrawTransform DrawTransform::Of(const Transform& t) {
  const Vec2 origin = t.TransformPoint({0.0f, 0.0f, 0.0f}).XY();
  return {origin, t.TransformPoint({1.0f, 0.0f, 0.0f}).XY() - origin,
          t.TransformPoint({0.0f, 1.0f, 0.0f}).XY() - origin};
}

TextureId DrawContext::MaterialTexture(const std::string& material) const {
  const auto it = materials.find(material);
  return it == materials.end() ? kAtlasTexture : it->second;
}

void DrawContext::Segment(Vec2 a, Vec2 b, float widthA, float widthB, Rgba8 ca, Rgba8 cb) {
  const Vec2 d = b - a;
  const float len = d.Length();
  // Coinciding ends have no direction, and the division below would be by zero.
  if (len <= 0.0f) return;
  // The direction turned a quarter counter-clockwise; starting on the -n side gives Quad its
  // corners in counter-clockwise order.
  const Vec2 n{-d.y / len, d.x / len};
  const Vec2 uv = WhiteUv();
  const DrawVertex quad[4] = {{a - n * (widthA * 0.5f), uv, ca},
                              {b - n * (widthB * 0.5f), uv, cb},
                              {b + n * (widthB * 0.5f), uv, cb},
                              {a + n * (widthA * 0.5f), uv, ca}};
  out.Quad(quad);
}

void DrawContext::Text(const std::string& utf8, const DrawTransform& at,
                       const DrawTextStyle& style) {
  if (!glyphs || utf8.empty()) return;
  out.Use(kGlyphTexture);
  const float outline = std::clamp(style.outlineWidth, 0.0f, kMaxOutline);
  if (outline > 0.0f) Glyphs(utf8, style, at, outline, Image::ToRgba8(style.outlineColor));
  Glyphs(utf8, style, at, 0.0f, Image::ToRgba8(style.color));
}

void DrawContext::Glyphs(const std::string& utf8, const DrawTextStyle& style,
                         const DrawTransform& at, float grow, Rgba8 c) {
  // The scratch buffer is shared with whoever made the context, so leftovers must go before each
  // layout.
  glyphScratch.clear();
  const std::string noFont;
  const float advance = glyphs->Layout(utf8, style.font ? *style.font : noFont, grow, glyphScratch);
  const float size = style.size;
  const TextAlignment alignment = style.alignment;
  const float shift = alignment == TextAlignment::Left    ? 0.0f
                      : alignment == TextAlignment::Right ? -advance
                                                          : -advance * 0.5f;
  const Vec2 pen{shift, -kBaselineDrop};
  for (const GlyphQuad& g : glyphScratch) {
    const Vec2 lo = (g.min + pen) * size;
    const Vec2 hi = (g.max + pen) * size;
    // Local y grows upwards but v grows downwards, so the bottom corners take uvMax.y.
    const DrawVertex quad[4] = {{at.Apply(lo), {g.uvMin.x, g.uvMax.y}, c},
                                {at.Apply({hi.x, lo.y}), g.uvMax, c},
                                {at.Apply(hi), {g.uvMax.x, g.uvMin.y}, c},
                                {at.Apply({lo.x, hi.y}), g.uvMin, c}};
    out.Quad(quad);
  }
}

}  // namespace quobble
