#pragma once
// Turns a posed skeleton (or an after-image of one) into sprite-batch
// geometry: one quad per region attachment and the triangles of each mesh,
// in draw order, all on the atlas texture, so a whole skeleton is one batch.
// `spriteOf(name)` gives the atlas region of a sprite name.

#include <string>

#include "platform/Math.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonGhost.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"

namespace quobble {

class SkeletonDrawing {
 public:
  // Bone space to the pass's space.
  struct Affine {
    float a, b, c, d, x, y;
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
  };

  template <typename SpriteOf>
  static void Append(const Skeleton& skeleton, const DrawTransform& toPass, Color tint,
                     SpriteOf&& spriteOf, DrawList& out) {
    out.Use(kAtlasTexture);
    const Color skeletonTint = Times(tint, skeleton.color);
    const SkeletonData& data = skeleton.Data();
    for (int slotIndex : skeleton.DrawOrder()) {
      const Slot& slot = skeleton.Slots()[std::size_t(slotIndex)];
      if (!slot.attachment) continue;
      const Bone& bone = skeleton.Bones()[std::size_t(data.slots[std::size_t(slotIndex)].bone)];
      EmitAttachment(*slot.attachment, Compose(toPass, bone), Times(slot.color, skeletonTint),
                     spriteOf(slot.attachment->sprite), out);
    }
  }
  // Every live after-image, faded by its opacity (their parts are kept in world space).
  template <typename SpriteOf>
  static void Append(const SkeletonGhost& ghost, SpriteOf&& spriteOf, DrawList& out) {
    out.Use(kAtlasTexture);
    for (const SkeletonGhost::Ghost& g : ghost.Ghosts()) {
      if (g.alpha <= 0.0f) continue;
      for (const SkeletonGhost::Part& p : g.parts) {
        Color c = p.color;
        c.a *= g.alpha;
        EmitAttachment(*p.attachment, {p.a, p.b, p.c, p.d, p.x, p.y}, c,
                       spriteOf(p.attachment->sprite), out);
      }
    }
  }
  // The box of the skeleton's attachments in the pass's space; none when it shows nothing.
  static std::optional<DrawBox> Bounds(const Skeleton& skeleton, const DrawTransform& toPass);

  static Affine Compose(const DrawTransform& toPass, const Bone& bone);
  static Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
  static void EmitAttachment(const Attachment& attachment, const Affine& m, Color color,
                             const SpriteRegion& region, DrawList& out);
};

}  // namespace quobble
