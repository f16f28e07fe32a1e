#pragma once
// Checks a block outline from a pattern file before anything is built from
// it: the physics engine and the triangulator need a simple polygon with
// distinct points and some area.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace quobble {

class OutlineCheck {
 public:
  static constexpr float kMinEdge = 0.01f;       // world units between neighbouring points
  static constexpr float kMinArea = 0.01f;       // world units²
  static constexpr float kMinThickness = 0.05f;  // world units: 2 × area ÷ perimeter

  // Drops every point equal to the point before it (the last point is
  // compared with the first too); the number dropped.
  static std::size_t DropRepeatedPoints(std::vector<Vec2>& outline);
  // Whether the outline can be built; otherwise `problem` says why.
  static bool Usable(const std::vector<Vec2>& outline, std::string& problem);

 private:
  static bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
  static bool IsSimple(const std::vector<Vec2>& outline);
};

}  // namespace quobble
