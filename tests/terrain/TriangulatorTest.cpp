#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "terrain/Triangulator.h"

namespace quobble {
namespace {

float Cross(const std::vector<Vec2>& p, const std::vector<int>& t, std::size_t i) {
  const Vec2 a = p[t[i]], b = p[t[i + 1]], c = p[t[i + 2]];
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Each triangle as its corner points, rotated to start at its smallest corner.
std::set<std::vector<std::pair<float, float>>> Triangles(const std::vector<Vec2>& p,
                                                         const std::vector<int>& t) {
  std::set<std::vector<std::pair<float, float>>> out;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    std::vector<std::pair<float, float>> tri;
    for (std::size_t k = 0; k < 3; ++k) tri.push_back({p[t[i + k]].x, p[t[i + k]].y});
    std::rotate(tri.begin(), std::min_element(tri.begin(), tri.end()), tri.end());
    out.insert(tri);
  }
  return out;
}

TEST(Triangulator, SquareInEitherWindingGivesTheSameClockwiseTriangles) {
  const std::vector<Vec2> ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const std::vector<Vec2> cw = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const std::vector<int> a = Triangulator(ccw).Triangulate();
  const std::vector<int> b = Triangulator(cw).Triangulate();
  ASSERT_EQ(a.size(), 6u);
  ASSERT_EQ(b.size(), 6u);
  for (std::size_t i = 0; i < 6; i += 3) {
    EXPECT_LT(Cross(ccw, a, i), 0.0f);
    EXPECT_LT(Cross(cw, b, i), 0.0f);
  }
  EXPECT_EQ(Triangles(ccw, a), Triangles(cw, b));
}

TEST(Triangulator, ConcaveOutlineAndDegenerateInput) {
  // An L shape: 6 points, 4 triangles, none covering the notch at (1.5, 1.5).
  const std::vector<Vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_EQ(Triangulator(l).Triangulate().size(), 12u);
  EXPECT_TRUE(Triangulator({{0, 0}, {1, 1}}).Triangulate().empty());
  // Collinear points never give an ear: the guard ends the search.
  EXPECT_TRUE(Triangulator({{0, 0}, {1, 0}, {2, 0}}).Triangulate().empty());
}

}  // namespace
}  // namespace quobble
