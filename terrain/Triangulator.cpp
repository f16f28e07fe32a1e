/*
 * Cuts a polygon into triangles by removing one corner at a time. Triangulate lists the vertices
 * counter-clockwise, which Snip's convexity test relies on, and n points yield n - 2 triangles
 * when it completes.
 */
#include "terrain/Triangulator.h"

#include <algorithm>
#include <limits>

namespace quobble {

// Signed: positive for counter-clockwise. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and
// gives 1.
float Triangulator::Area() const {
  const int n = int(points.size());
  float a = 0.0f;
  for (int p = n - 1, q = 0; q < n; p = q++)
    a += points[p].x * points[q].y - points[q].x * points[p].y;
  return a * 0.5f;
}

// Expects a, b, c counter-clockwise; a point on an edge counts as inside.
bool Triangulator::InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  const float cCrossP = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
  const float aCrossP = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
  const float bCrossP = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  return cCrossP >= 0.0f && aCrossP >= 0.0f && bCrossP >= 0.0f;
}

// Whether (u, v, w) of the remaining list V is an ear: a convex corner with no
// other remaining vertex inside it.
bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
  const Vec2 a = points[V[u]];
  const Vec2 b = points[V[v]];
  const Vec2 c = points[V[w]];
  if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <
      std::numeric_limits<float>::denorm_min())
    return false;
  for (int p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(a, b, c, points[V[p]])) return false;
  }
  return true;
}

std::vector<int> Triangulator::Triangulate() const {
  std::vector<int> indices;
  const int n = int(points.size());
  if (n < 3) return indices;
  std::vector<int> V(n);
  const bool counterClockwise = Area() > 0.0f;
  for (int i = 0; i < n; ++i) V[i] = counterClockwise ? i : n - 1 - i;

  int nv = n;
  // Allows two rounds of the remaining vertices without an ear, and is renewed after each cut.
  int guard = 2 * nv;
  for (int v = nv - 1; nv > 2;) {
    if (guard-- <= 0) return indices;  // degenerate: what was found so far
    int u = v;
    if (u >= nv) u = 0;
    v = u + 1;
    if (v >= nv) v = 0;
    int w = v + 1;
    if (w >= nv) w = 0;
    if (Snip(u, v, w, nv, V)) {
      indices.push_back(V[u]);
      indices.push_back(V[v]);
      indices.push_back(V[w]);
      V.erase(V.begin() + v);
      --nv;
      guard = 2 * nv;
    }
  }
  // Reversing the whole list flips each triple from counter-clockwise to clockwise.
  std::reverse(indices.begin(), indices.end());
  return indices;
}

}  // namespace quobble
