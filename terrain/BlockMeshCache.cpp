#include "terrain/BlockMeshCache.h"

#include <algorithm>
#include <cstdint>

#include "terrain/Triangulator.h"

namespace quobble {
namespace {

// The art goes on past the body's far side (below a floor block, above a
// ceiling block) for kFarSideArt units, a rectangle as wide as the block in
// the same repeating texture: a tall view (a phone held upright), a ceiling
// raised before a smash or a tall block dropped never shows what lies behind
// the world. Only the picture: the collider keeps the authored outline.
void AddFarSideArt(const std::vector<Vec2>& points, Mesh& mesh) {
  if (points.size() < 3) return;
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY, farY = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
    if (i >= 2) farY += points[i].y / float(points.size() - 2);
  }
  // Points 0 and 1 are the surface; the rest close the body away from the corridor.
  const bool below = farY < (points[0].y + points[1].y) * 0.5f;
  const float edge = below ? minY : maxY;
  const float end = below ? minY - BlockMeshCache::kFarSideArt : maxY + BlockMeshCache::kFarSideArt;
  const std::uint32_t base = std::uint32_t(mesh.vertices.size());
  for (const Vec2 p : {Vec2{minX, edge}, Vec2{maxX, edge}, Vec2{maxX, end}, Vec2{minX, end}}) {
    mesh.vertices.emplace_back(p);
    mesh.uvs.push_back(p);
  }
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.triangles.push_back(base + i);
}

}  // namespace

Mesh BlockMeshCache::Build(const std::vector<Vec2>& outline) {
  Mesh mesh;
  const std::vector<int> triangles = Triangulator(outline).Triangulate();
  const std::size_t farSide = outline.size() < 3 ? 0 : 4;  // vertices of the far-side art
  mesh.vertices.reserve(outline.size() + farSide);
  mesh.uvs.reserve(outline.size() + farSide);
  mesh.triangles.reserve(triangles.size() + (farSide ? 6 : 0));
  for (Vec2 p : outline) {
    mesh.vertices.emplace_back(p);
    mesh.uvs.push_back(p);
  }
  // The triangulator gives clockwise triangles; the renderer's meshes are
  // counter-clockwise, so each triangle is written in reverse.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    mesh.triangles.push_back(std::uint32_t(triangles[i + 2]));
    mesh.triangles.push_back(std::uint32_t(triangles[i + 1]));
    mesh.triangles.push_back(std::uint32_t(triangles[i]));
  }
  AddFarSideArt(outline, mesh);
  return mesh;
}

std::shared_ptr<const Mesh> BlockMeshCache::For(const std::vector<Vec2>& outline) {
  std::shared_ptr<const Mesh>& mesh = meshes[outline];
  if (!mesh) mesh = std::make_shared<const Mesh>(Build(outline));
  return mesh;
}

bool BlockMeshCache::OutlineLess::operator()(const std::vector<Vec2>& a,
                                             const std::vector<Vec2>& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](Vec2 p, Vec2 q) {
    return p.x < q.x || (p.x == q.x && p.y < q.y);
  });
}

}  // namespace quobble
