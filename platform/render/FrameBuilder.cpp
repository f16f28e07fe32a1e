#include "platform/render/FrameBuilder.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace quobble {
namespace {

// Labels sit with their baseline this far below the object, so that capitals
// are centred on it (em).
constexpr float kBaselineDrop = 0.36f;

DrawVertex V(Vec2 p, Vec2 uv, Rgba8 c) { return {p, uv, c}; }

}  // namespace

FrameBuilder::FrameBuilder(const ArtSet& artSet, GlyphSource* glyphSource)
    : art(artSet), glyphs(glyphSource) {
  for (const auto& [name, image] : art.materialTextures) {
    materialIds[name] = kFirstMaterial + TextureId(materialNames.size());
    materialNames.push_back(name);
  }
}

TextureId FrameBuilder::MaterialTexture(const std::string& material) const {
  const auto it = materialIds.find(material);
  return it == materialIds.end() ? kAtlasTexture : it->second;
}

FrameBuilder::Affine FrameBuilder::ToWorld(const Component& c) {
  const Transform& t = c.GetTransform();
  const Vec2 origin = t.TransformPoint({0.0f, 0.0f, 0.0f}).XY();
  return {origin, t.TransformPoint({1.0f, 0.0f, 0.0f}).XY() - origin,
          t.TransformPoint({0.0f, 1.0f, 0.0f}).XY() - origin};
}

TextureId FrameBuilder::TextureOf(const Component& c) const {
  if (auto* mesh = dynamic_cast<const MeshRenderer*>(&c)) {
    const TextureId id = MaterialTexture(mesh->material);
    return mesh->mesh.uvs.size() == mesh->mesh.vertices.size() ? id : kAtlasTexture;
  }
  return dynamic_cast<const TextRenderer*>(&c) ? kGlyphTexture : kAtlasTexture;
}

bool FrameBuilder::Visible(const Component& c, const Affine& m) const {
  if (auto* mesh = dynamic_cast<const MeshRenderer*>(&c)) {
    if (mesh->mesh.vertices.empty()) return false;
    Vec2 lo = m.Apply(mesh->mesh.vertices.front().XY());
    Vec2 hi = lo;
    for (const Vec3& v : mesh->mesh.vertices) {
      const Vec2 p = m.Apply(v.XY());
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return view.Overlaps(lo, hi);
  }
  if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&c)) {
    const Vec2 h = sprite->size * 0.5f;  // the quad's half extents, turned and scaled
    const Vec2 half{std::abs(m.ex.x) * h.x + std::abs(m.ey.x) * h.y,
                    std::abs(m.ex.y) * h.x + std::abs(m.ey.y) * h.y};
    return view.Overlaps(m.origin - half, m.origin + half);
  }
  return true;  // lines, trails, particles and labels are few: never culled
}

void FrameBuilder::Gather(const Scene& scene) {
  items.clear();
  std::size_t sequence = 0;
  for (const auto& object : scene.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    for (const auto& component : object->Components()) {
      const auto* r = dynamic_cast<const RendererComponent*>(component.get());
      if (!r || !r->IsActiveAndEnabled()) continue;
      const Affine m = ToWorld(*r);
      if (!Visible(*r, m)) continue;
      items.push_back(
          {r->GetTransform().Position().z, r->sortingOrder, TextureOf(*r), sequence++, r, m});
    }
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.z != b.z) return a.z > b.z;  // far first: the camera looks along +z
    if (a.order != b.order) return a.order < b.order;
    if (a.texture != b.texture) return a.texture < b.texture;
    return a.sequence < b.sequence;
  });
}

void FrameBuilder::Build(const Scene& scene, const Camera& camera, DrawList& out) {
  out.Clear();
  const Vec2 centre = camera.GetTransform().Position().XY();
  Vec2 half{camera.HalfWidth(), camera.orthographicSize};
  // A turned camera sees into the corners of its upright rectangle's bounding square.
  if (camera.GetTransform().Rotation() != 0.0f) half.x = half.y = half.x + half.y;
  half += Vec2{kCullMargin, kCullMargin};
  view = {centre - half, centre + half};
  Gather(scene);
  for (const Item& item : items) Emit(item, out);
}

void FrameBuilder::Emit(const Item& item, DrawList& out) {
  const Component& c = *item.component;
  if (auto* mesh = dynamic_cast<const MeshRenderer*>(&c)) return EmitMesh(*mesh, item.toWorld, out);
  if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&c))
    return EmitSprite(*sprite, item.toWorld, out);
  if (auto* line = dynamic_cast<const LineRenderer*>(&c)) return EmitLine(*line, item.toWorld, out);
  if (auto* trail = dynamic_cast<const TrailRenderer*>(&c)) return EmitTrail(*trail, out);
  if (auto* particles = dynamic_cast<const ParticleSystem*>(&c))
    return EmitParticles(*particles, out);
  if (auto* text = dynamic_cast<const TextRenderer*>(&c)) return EmitText(*text, item.toWorld, out);
}

void FrameBuilder::EmitMesh(const MeshRenderer& r, const Affine& m, DrawList& out) {
  const Mesh& mesh = r.mesh;
  const TextureId texture = TextureOf(r);
  const bool textured = texture != kAtlasTexture;
  const SpriteRegion& white = art.atlas.Get("white");
  const Rgba8 color = Image::ToRgba8(r.color);
  // Material textures are opaque, so an untinted textured mesh needs no blending.
  out.Use(texture, !textured || r.color.a < 1.0f);
  const std::uint32_t base = out.Base();
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    out.vertices.push_back(
        V(m.Apply(mesh.vertices[i].XY()), textured ? mesh.uvs[i] : white.uvMin, color));
  for (std::uint32_t index : mesh.triangles)
    if (index < mesh.vertices.size()) out.Index(base + index);
}

void FrameBuilder::EmitSprite(const SpriteRenderer& r, const Affine& m, DrawList& out) {
  const SpriteRegion& region = art.atlas.Get(r.sprite);
  const Vec2 h = r.size * 0.5f;
  float u0 = region.uvMin.x, u1 = region.uvMax.x;
  float vTop = region.uvMin.y, vBottom = region.uvMax.y;
  if (r.flipX) std::swap(u0, u1);
  if (r.flipY) std::swap(vTop, vBottom);
  const Rgba8 c = Image::ToRgba8(r.color);
  const DrawVertex quad[4] = {
      V(m.Apply({-h.x, -h.y}), {u0, vBottom}, c), V(m.Apply({h.x, -h.y}), {u1, vBottom}, c),
      V(m.Apply({h.x, h.y}), {u1, vTop}, c), V(m.Apply({-h.x, h.y}), {u0, vTop}, c)};
  out.Use(kAtlasTexture);
  out.Quad(quad);
}

void FrameBuilder::EmitSegment(Vec2 a, Vec2 b, float widthA, float widthB, Rgba8 ca, Rgba8 cb,
                               DrawList& out) {
  const Vec2 d = b - a;
  const float len = d.Length();
  if (len <= 0.0f) return;
  const Vec2 n{-d.y / len, d.x / len};
  const Vec2 uv = art.atlas.Get("white").uvMin;
  const DrawVertex quad[4] = {
      V(a - n * (widthA * 0.5f), uv, ca), V(b - n * (widthB * 0.5f), uv, cb),
      V(b + n * (widthB * 0.5f), uv, cb), V(a + n * (widthA * 0.5f), uv, ca)};
  out.Quad(quad);
}

void FrameBuilder::EmitLine(const LineRenderer& r, const Affine& m, DrawList& out) {
  const std::size_t n = r.points.size();
  if (n < 2) return;
  out.Use(kAtlasTexture);
  const Rgba8 c = Image::ToRgba8(r.color);
  auto at = [&](std::size_t i) {
    const Vec2 p = r.points[i % n].XY();
    return r.useWorldSpace ? p : m.Apply(p);
  };
  const std::size_t segments = r.loop ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i)
    EmitSegment(at(i), at(i + 1), r.width, r.width, c, c, out);
}

void FrameBuilder::EmitTrail(const TrailRenderer& r, DrawList& out) {
  const auto& points = r.Points();
  if (points.size() < 2) return;
  out.Use(kAtlasTexture);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float ta = r.AgeFraction(points[i]);
    const float tb = r.AgeFraction(points[i + 1]);
    EmitSegment(points[i].position.XY(), points[i + 1].position.XY(),
                LerpUnclamped(r.startWidth, r.endWidth, ta),
                LerpUnclamped(r.startWidth, r.endWidth, tb),
                Image::ToRgba8(r.colorGradient.Evaluate(ta)),
                Image::ToRgba8(r.colorGradient.Evaluate(tb)), out);
  }
}

void FrameBuilder::EmitParticles(const ParticleSystem& r, DrawList& out) {
  if (r.Particles().empty()) return;
  out.Use(kAtlasTexture);
  const SpriteRegion& region = art.atlas.Get(r.sprite);
  for (const ParticleSystem::Particle& p : r.Particles()) {
    const float h = r.SizeOf(p) * 0.5f;
    const Vec2 ex = Rotate({h, 0.0f}, p.rotation);
    const Vec2 ey = Rotate({0.0f, h}, p.rotation);
    const Vec2 o = p.position.XY();
    const Rgba8 c = Image::ToRgba8(r.ColorOf(p));
    const DrawVertex quad[4] = {
        V(o - ex - ey, {region.uvMin.x, region.uvMax.y}, c), V(o + ex - ey, region.uvMax, c),
        V(o + ex + ey, {region.uvMax.x, region.uvMin.y}, c), V(o - ex + ey, region.uvMin, c)};
    out.Quad(quad);
  }
}

void FrameBuilder::EmitGlyphs(const TextRenderer& r, const Affine& m, float grow, Rgba8 c,
                              DrawList& out) {
  glyphQuads.clear();
  const float advance = glyphs->Layout(r.text, r.font, grow, glyphQuads);
  const float shift = r.alignment == TextAlignment::Left    ? 0.0f
                      : r.alignment == TextAlignment::Right ? -advance
                                                            : -advance * 0.5f;
  const Vec2 pen{shift, -kBaselineDrop};
  for (const GlyphQuad& g : glyphQuads) {
    const Vec2 lo = (g.min + pen) * r.fontSize;
    const Vec2 hi = (g.max + pen) * r.fontSize;
    const DrawVertex quad[4] = {
        V(m.Apply(lo), {g.uvMin.x, g.uvMax.y}, c), V(m.Apply({hi.x, lo.y}), g.uvMax, c),
        V(m.Apply(hi), {g.uvMax.x, g.uvMin.y}, c), V(m.Apply({lo.x, hi.y}), g.uvMin, c)};
    out.Quad(quad);
  }
}

// The outline (grown glyphs) first, then the glyphs themselves over it.
void FrameBuilder::EmitText(const TextRenderer& r, const Affine& m, DrawList& out) {
  if (!glyphs || r.text.empty()) return;
  out.Use(kGlyphTexture);
  const float outline = std::clamp(r.outlineWidth, 0.0f, 0.2f);
  if (outline > 0.0f) EmitGlyphs(r, m, outline, Image::ToRgba8(r.outlineColor), out);
  EmitGlyphs(r, m, 0.0f, Image::ToRgba8(r.color), out);
}

}  // namespace quobble
