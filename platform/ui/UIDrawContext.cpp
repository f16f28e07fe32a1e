#include "platform/ui/UIDrawContext.h"

#include <algorithm>

namespace quobble {
namespace {

// The corner quad cut to [x0, x1] × [y0, y1], uv interpolated (axis-aligned quads only).
void Cut(const DrawVertex c[4], float x0, float y0, float x1, float y1, DrawVertex out[4]) {
  const Vec2 lo = c[0].position, hi = c[2].position;
  auto at = [&](float x, float y) {
    const float u = hi.x != lo.x ? (x - lo.x) / (hi.x - lo.x) : 0.0f;
    const float v = hi.y != lo.y ? (y - lo.y) / (hi.y - lo.y) : 0.0f;
    const Vec2 uv{LerpUnclamped(c[0].uv.x, c[2].uv.x, u), LerpUnclamped(c[0].uv.y, c[2].uv.y, v)};
    return DrawVertex{{x, y}, uv, c[0].color, c[0].additive};
  };
  out[0] = at(x0, y0);
  out[1] = at(x1, y0);
  out[2] = at(x1, y1);
  out[3] = at(x0, y1);
}

bool AxisAligned(const DrawVertex c[4]) {
  return c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
         c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x &&
         c[0].position.x <= c[2].position.x && c[0].position.y <= c[2].position.y;
}

}  // namespace

void UIDrawContext::Quad(TextureId texture, const DrawVertex corners[4], bool outsideMasks) {
  out.Use(texture);
  if (!clipped) return QuadMasked(corners, outsideMasks);
  Vec2 lo = corners[0].position, hi = lo;
  for (int i = 1; i < 4; ++i) {
    lo = {std::min(lo.x, corners[i].position.x), std::min(lo.y, corners[i].position.y)};
    hi = {std::max(hi.x, corners[i].position.x), std::max(hi.y, corners[i].position.y)};
  }
  if (hi.x <= clip.min.x || lo.x >= clip.max.x || hi.y <= clip.min.y || lo.y >= clip.max.y) return;
  const bool inside =
      lo.x >= clip.min.x && hi.x <= clip.max.x && lo.y >= clip.min.y && hi.y <= clip.max.y;
  if (inside || !AxisAligned(corners)) return QuadMasked(corners, outsideMasks);
  DrawVertex piece[4];
  Cut(corners, std::max(lo.x, clip.min.x), std::max(lo.y, clip.min.y), std::min(hi.x, clip.max.x),
      std::min(hi.y, clip.max.y), piece);
  QuadMasked(piece, outsideMasks);
}

void UIDrawContext::QuadMasked(const DrawVertex corners[4], bool outsideMasks) {
  if (!outsideMasks || masks.empty()) return out.Quad(corners);
  QuadOutside(corners, 0);
}

// The parts of the quad outside mask `mask` and every later one: up to four
// bands around the mask's rectangle, each cut against the next mask.
void UIDrawContext::QuadOutside(const DrawVertex c[4], std::size_t mask) {
  if (mask == masks.size()) return out.Quad(c);
  const UIRect& m = masks[mask];
  const Vec2 lo = c[0].position, hi = c[2].position;
  if (hi.x <= m.min.x || lo.x >= m.max.x || hi.y <= m.min.y || lo.y >= m.max.y)
    return QuadOutside(c, mask + 1);
  DrawVertex piece[4];
  const float midLo = std::max(lo.y, m.min.y), midHi = std::min(hi.y, m.max.y);
  if (lo.y < m.min.y) Cut(c, lo.x, lo.y, hi.x, m.min.y, piece), QuadOutside(piece, mask + 1);
  if (hi.y > m.max.y) Cut(c, lo.x, m.max.y, hi.x, hi.y, piece), QuadOutside(piece, mask + 1);
  if (lo.x < m.min.x) Cut(c, lo.x, midLo, m.min.x, midHi, piece), QuadOutside(piece, mask + 1);
  if (hi.x > m.max.x) Cut(c, m.max.x, midLo, hi.x, midHi, piece), QuadOutside(piece, mask + 1);
}

}  // namespace quobble
