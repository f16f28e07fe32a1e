#include "platform/render/MeshRenderer.h"

namespace quobble {

std::optional<DrawBox> MeshRenderer::Bounds(const DrawTransform& local) const {
  if (!mesh || mesh->vertices.empty())
    return DrawBox{{1.0f, 1.0f}, {-1.0f, -1.0f}};  // overlaps nothing
  Vec2 lo = local.Apply(mesh->vertices.front().XY());
  Vec2 hi = lo;
  for (const Vec3& v : mesh->vertices) {
    const Vec2 p = local.Apply(v.XY());
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return DrawBox{lo, hi};
}

// A mesh without a uv per vertex cannot sample its material: drawn in the atlas's white.
TextureId MeshRenderer::SortTexture(const DrawContext& context) const {
  return mesh && mesh->uvs.size() == mesh->vertices.size() ? context.MaterialTexture(material)
                                                           : kAtlasTexture;
}

void MeshRenderer::Emit(DrawContext& context) const {
  if (!mesh) return;
  const Mesh& shape = *mesh;
  const TextureId texture = SortTexture(context);
  const bool textured = texture != kAtlasTexture;
  const Vec2 white = context.WhiteUv();
  const Rgba8 c = Image::ToRgba8(color);
  const DrawTransform& m = context.Local();
  // Material textures are opaque, so an untinted textured mesh needs no blending.
  context.Use(texture, !textured || color.a < 1.0f);
  DrawList& out = context.List();
  const std::uint32_t base = out.Base();
  for (std::size_t i = 0; i < shape.vertices.size(); ++i)
    out.vertices.push_back({m.Apply(shape.vertices[i].XY()), textured ? shape.uvs[i] : white, c});
  for (std::uint32_t index : shape.triangles)
    if (index < shape.vertices.size()) out.Index(base + index);
}

}  // namespace quobble
