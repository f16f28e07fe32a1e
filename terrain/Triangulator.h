#pragma once
// Ear clipping of a simple polygon given in either winding.

#include <vector>

#include "platform/Math.h"

namespace quobble {

class Triangulator {
 public:
  explicit Triangulator(std::vector<Vec2> outline) : points(std::move(outline)) {}
  // Vertex indices, three per triangle, each triangle clockwise (x right, y up).
  // Empty for fewer than 3 points; partial when no ear is found within the
  // guard (a degenerate outline).
  std::vector<int> Triangulate() const;

 private:
  float Area() const;
  bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
  static bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p);

  std::vector<Vec2> points;
};

}  // namespace quobble
