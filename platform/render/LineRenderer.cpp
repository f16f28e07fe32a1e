#include "platform/render/LineRenderer.h"

namespace quobble {

void LineRenderer::Emit(DrawContext& context) const {
  const std::size_t n = points.size();
  if (n < 2) return;
  context.Use(kAtlasTexture);
  const Rgba8 c = Image::ToRgba8(color);
  const DrawTransform& m = context.Local();
  auto at = [&](std::size_t i) {
    const Vec2 p = points[i % n].XY();
    return useWorldSpace ? p : m.Apply(p);
  };
  const std::size_t segments = loop ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) context.Segment(at(i), at(i + 1), width, width, c, c);
}

}  // namespace quobble
