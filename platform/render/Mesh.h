#pragma once
// Mesh data built by game code (the terrain's blocks) and drawn by a renderer.
// Vertices are in the owning object's local space. Built once and shared
// unchanged by every renderer that shows it.

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace quobble {

struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;                 // one per vertex
  std::vector<std::uint32_t> triangles;  // three indices per triangle, either winding (no culling)
};

}  // namespace quobble
