#pragma once
// Rectangles and 2D affine maps of the UI toolkit. Canvas units and screen
// pixels both have their origin at the bottom left with y up.

#include <algorithm>

#include "platform/Math.h"

namespace quobble {

struct UIRect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const UIRect& o) const {
    return min.x < o.max.x && max.x > o.min.x && min.y < o.max.y && max.y > o.min.y;
  }
  // Grown by `by` units on every side (shrunk where negative).
  UIRect Grown(float by) const { return {{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
  // Inside `outer`, allowing `slack` units on every side.
  bool Inside(const UIRect& outer, float slack = 0.5f) const {
    return min.x >= outer.min.x - slack && min.y >= outer.min.y - slack &&
           max.x <= outer.max.x + slack && max.y <= outer.max.y + slack;
  }
  bool operator==(const UIRect& o) const {
    return min.x == o.min.x && min.y == o.min.y && max.x == o.max.x && max.y == o.max.y;
  }
};

// p ↦ origin + ex·p.x + ey·p.y
struct UIAffine {
  Vec2 origin{0.0f, 0.0f};
  Vec2 ex{1.0f, 0.0f};
  Vec2 ey{0.0f, 1.0f};

  Vec2 Apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
  // This map after `inner`: first inner, then this.
  UIAffine Then(const UIAffine& inner) const {
    return {Apply(inner.origin), ex * inner.ex.x + ey * inner.ex.y,
            ex * inner.ey.x + ey * inner.ey.y};
  }
  // The inverse map; an identity when the map is degenerate (a zero scale).
  UIAffine Inverse() const {
    const float det = ex.x * ey.y - ey.x * ex.y;
    if (det == 0.0f) return {};
    const Vec2 ix{ey.y / det, -ex.y / det};
    const Vec2 iy{-ey.x / det, ex.x / det};
    const UIAffine inv{{0.0f, 0.0f}, ix, iy};
    return {inv.Apply(origin) * -1.0f, ix, iy};
  }
  // Bounds of a local rectangle once mapped.
  UIRect Bounds(const UIRect& r) const {
    const Vec2 c[4] = {Apply(r.min), Apply({r.max.x, r.min.y}), Apply(r.max),
                       Apply({r.min.x, r.max.y})};
    UIRect b{c[0], c[0]};
    for (const Vec2& p : c) {
      b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
      b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
  }
  // Uniform scale of the map (length of a unit along x).
  float ScaleX() const { return ex.Length(); }
};

}  // namespace quobble
