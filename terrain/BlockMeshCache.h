#pragma once
// The meshes of the terrain's blocks, one per distinct outline. Thousands of
// blocks stand parked or on the track at once, but the patterns use only a
// few dozen outlines: blocks of one outline share one mesh (a block keeps its
// first mesh for its whole life, so nothing ever changes a shared one).

#include <map>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Mesh.h"

namespace quobble {

class BlockMeshCache {
 public:
  // World units the drawn block reaches past its outline's far side.
  static constexpr float kFarSideArt = 40.0f;

  // The mesh of a block with this outline (local units: point 0 and 1 the
  // surface ends, the rest closing the body away from the corridor): its
  // triangles, uv equal to the local position (the texture repeats once per
  // world unit), and the art past the far side.
  static Mesh Build(const std::vector<Vec2>& outline);

  // The shared mesh of the outline, built on first request.
  std::shared_ptr<const Mesh> For(const std::vector<Vec2>& outline);
  std::size_t Size() const { return meshes.size(); }

 private:
  struct OutlineLess {
    bool operator()(const std::vector<Vec2>& a, const std::vector<Vec2>& b) const;
  };
  std::map<std::vector<Vec2>, std::shared_ptr<const Mesh>, OutlineLess> meshes;
};

}  // namespace quobble
