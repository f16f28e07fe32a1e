#pragma once
// Turns a posed skeleton (or an after-image of one) into sprite-batch
// geometry: one quad per region attachment and the triangles of each mesh,
// in draw order, all on the atlas texture, so a whole skeleton is one batch.

#include "platform/Math.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonGhost.h"
#include "platform/render/DrawList.h"

namespace quobble {

class SpriteAtlas;

class SkeletonDrawing {
 public:
  // Skeleton space to world: world = origin + ex * x + ey * y.
  struct Frame {
    Vec2 origin, ex{1.0f, 0.0f}, ey{0.0f, 1.0f};
    Vec2 Apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
  };

  static void Append(const Skeleton& skeleton, const Frame& toWorld, Color tint,
                     const SpriteAtlas& atlas, DrawList& out);
  // Every live after-image, oldest first, faded by its opacity.
  static void Append(const SkeletonGhost& ghost, const SpriteAtlas& atlas, DrawList& out);
  // World-space bounds of the skeleton's attachments (for culling); false when it shows nothing.
  static bool Bounds(const Skeleton& skeleton, const Frame& toWorld, Vec2& lo, Vec2& hi);
};

}  // namespace quobble
