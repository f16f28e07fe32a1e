/*
 * Decides whether a closed outline can be built, running the cheap tests first and stopping at the
 * first failure. DropRepeatedPoints is a separate step for the caller to run beforehand, since
 * Usable rejects repeated neighbours as too close instead of removing them.
 */
#include "terrain/OutlineCheck.h"

#include <cmath>

namespace quobble {
namespace {

// Positive when c lies left of the line from a to b, negative when right, zero when on it.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

std::size_t OutlineCheck::DropRepeatedPoints(std::vector<Vec2>& outline) {
  const std::size_t before = outline.size();
  std::vector<Vec2> kept;
  kept.reserve(outline.size());
  for (const Vec2 p : outline)
    if (kept.empty() || p != kept.back()) kept.push_back(p);
  while (kept.size() > 1 && kept.back() == kept.front()) kept.pop_back();
  outline = std::move(kept);
  return before - outline.size();
}

// Proper crossings and touchings both count: an outline that touches itself
// is not simple either.
bool OutlineCheck::SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = Cross(c, d, a);
  const float d2 = Cross(c, d, b);
  const float d3 = Cross(a, b, c);
  const float d4 = Cross(a, b, d);
  if (((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) &&
      ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0)) {
    // Collinear segments meet only when their extents overlap.
    const auto overlap = [](float p, float q, float r, float s) {
      // For x extents 0 to 1 and 2 to 3, the larger start, 2, exceeds the smaller end, 1, so they
      // do not meet.
      return std::fmax(std::fmin(p, q), std::fmin(r, s)) <=
             std::fmin(std::fmax(p, q), std::fmax(r, s));
    };
    return overlap(a.x, b.x, c.x, d.x) && overlap(a.y, b.y, c.y, d.y);
  }
  return false;
}

bool OutlineCheck::IsSimple(const std::vector<Vec2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
    }
  return true;
}

bool OutlineCheck::Usable(const std::vector<Vec2>& outline, std::string& problem) {
  if (outline.size() < 3) {
    problem = "has fewer than 3 distinct points";
    return false;
  }
  for (std::size_t i = 0; i < outline.size(); ++i)
    if ((outline[(i + 1) % outline.size()] - outline[i]).Length() < kMinEdge) {
      problem = "has neighbouring points closer than " + std::to_string(kMinEdge);
      return false;
    }
  if (!IsSimple(outline)) {
    problem = "crosses itself";
    return false;
  }
  float area2 = 0.0f;
  float perimeter = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    // Shoelace sum: twice the area, signed by the winding, so the absolute value below accepts
    // either direction.
    area2 += a.x * b.y - b.x * a.y;
    perimeter += (b - a).Length();
  }
  const float area = std::abs(area2) * 0.5f;
  // A 1 by 0.05 strip has enough area, 0.05, but 0.1 / 2.1 is about 0.048, so it fails on
  // thickness. The edge test has already ruled out a zero perimeter.
  if (area < kMinArea || 2.0f * area / perimeter < kMinThickness) {
    problem = "is too thin (area " + std::to_string(area) + ")";
    return false;
  }
  return true;
}

}  // namespace quobble
