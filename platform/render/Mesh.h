#pragma once
// Mesh data built by game code (the terrain's blocks) and drawn by a renderer.
// Vertices are in the owning object's local space.

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace quobble {

struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;                 // one per vertex
  std::vector<std::uint32_t> triangles;  // three indices per triangle, either winding (no culling)
  // Bumped on every change, so a renderer knows when to upload again.
  std::uint32_t version = 0;

  void Clear() {
    vertices.clear();
    uvs.clear();
    triangles.clear();
    ++version;
  }
};

}  // namespace quobble
