/*
 * Turns a named sprite into one textured quad centred on the object's local origin; Bounds gives
 * the axis-aligned box around that same quad.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <utility>

namespace quobble {

std::optional<DrawBox> SpriteRenderer::Bounds(const DrawTransform& m) const {
  const Vec2 h = size * 0.5f;  // the quad's half extents, turned and scaled
  // Absolute values keep the half extents right for any turn: size 2 × 1 turned by 90° gives (0.5,
  // 1).
  const Vec2 half{std::abs(m.ex.x) * h.x + std::abs(m.ey.x) * h.y,
                  std::abs(m.ex.y) * h.x + std::abs(m.ey.y) * h.y};
  return DrawBox{m.origin - half, m.origin + half};
}

void SpriteRenderer::Emit(DrawContext& context) const {
  const SpriteRegion& region = context.Sprite(sprite);
  const DrawTransform& m = context.Local();
  const Vec2 h = size * 0.5f;
  float u0 = region.uvMin.x, u1 = region.uvMax.x;
  float vTop = region.uvMin.y, vBottom = region.uvMax.y;
  // A flip swaps texture coordinates only, so the quad's corners and Bounds stay the same.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  const Rgba8 c = Image::ToRgba8(color);
  const DrawVertex quad[4] = {{m.Apply({-h.x, -h.y}), {u0, vBottom}, c},
                              {m.Apply({h.x, -h.y}), {u1, vBottom}, c},
                              {m.Apply({h.x, h.y}), {u1, vTop}, c},
                              {m.Apply({-h.x, h.y}), {u0, vTop}, c}};
  context.Use(kAtlasTexture);
  context.Quad(quad);
}

}  // namespace quobble
