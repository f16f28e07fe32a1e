#include "platform/anim/SkeletonDrawing.h"

#include <algorithm>

#include "platform/render/Image.h"
#include "platform/render/SpriteAtlas.h"

namespace quobble {
namespace {

// Bone space to world: the bone's matrix followed by the object's frame.
struct Affine {
  float a, b, c, d, x, y;
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
};

Affine Compose(const SkeletonDrawing::Frame& f, const Bone& bone) {
  return {f.ex.x * bone.a + f.ey.x * bone.c,
          f.ex.x * bone.b + f.ey.x * bone.d,
          f.ex.y * bone.a + f.ey.y * bone.c,
          f.ex.y * bone.b + f.ey.y * bone.d,
          f.origin.x + f.ex.x * bone.worldX + f.ey.x * bone.worldY,
          f.origin.y + f.ex.y * bone.worldX + f.ey.y * bone.worldY};
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Emit(const Attachment& attachment, const Affine& m, Color color, const SpriteAtlas& atlas,
          DrawList& out) {
  if (color.a <= 0.0f) return;
  const SpriteRegion& r = atlas.Get(attachment.sprite);
  const Rgba8 c = Image::ToRgba8(Times(color, attachment.color));
  if (attachment.type == Attachment::Type::Region) {
    const DrawVertex quad[4] = {{m.Apply(attachment.corners[0]), {r.uvMin.x, r.uvMax.y}, c},
                                {m.Apply(attachment.corners[1]), {r.uvMax.x, r.uvMax.y}, c},
                                {m.Apply(attachment.corners[2]), {r.uvMax.x, r.uvMin.y}, c},
                                {m.Apply(attachment.corners[3]), {r.uvMin.x, r.uvMin.y}, c}};
    out.Quad(quad);
    return;
  }
  const std::uint32_t base = out.Base();
  const Vec2 span = r.uvMax - r.uvMin;
  for (std::size_t i = 0; i < attachment.vertices.size(); ++i) {
    const Vec2 uv = attachment.uvs[i];
    out.vertices.push_back({m.Apply(attachment.vertices[i]),
                            {r.uvMin.x + uv.x * span.x, r.uvMin.y + uv.y * span.y},
                            c});
  }
  for (unsigned short index : attachment.triangles) out.Index(base + index);
}

}  // namespace

void SkeletonDrawing::Append(const Skeleton& skeleton, const Frame& toWorld, Color tint,
                             const SpriteAtlas& atlas, DrawList& out) {
  out.Use(kAtlasTexture);
  const Color skeletonTint = Times(tint, skeleton.color);
  const SkeletonData& data = skeleton.Data();
  for (int slotIndex : skeleton.DrawOrder()) {
    const Slot& slot = skeleton.Slots()[std::size_t(slotIndex)];
    if (!slot.attachment) continue;
    const Bone& bone = skeleton.Bones()[std::size_t(data.slots[std::size_t(slotIndex)].bone)];
    Emit(*slot.attachment, Compose(toWorld, bone), Times(slot.color, skeletonTint), atlas, out);
  }
}

void SkeletonDrawing::Append(const SkeletonGhost& ghost, const SpriteAtlas& atlas, DrawList& out) {
  out.Use(kAtlasTexture);
  const auto& ghosts = ghost.Ghosts();
  // The store is a ring: start after the newest, so older ghosts draw first.
  for (const SkeletonGhost::Ghost& g : ghosts) {
    if (g.alpha <= 0.0f) continue;
    for (const SkeletonGhost::Part& p : g.parts) {
      Color c = p.color;
      c.a *= g.alpha;
      Emit(*p.attachment, {p.a, p.b, p.c, p.d, p.x, p.y}, c, atlas, out);
    }
  }
}

bool SkeletonDrawing::Bounds(const Skeleton& skeleton, const Frame& toWorld, Vec2& lo, Vec2& hi) {
  bool any = false;
  const SkeletonData& data = skeleton.Data();
  for (std::size_t i = 0; i < skeleton.Slots().size(); ++i) {
    const Attachment* a = skeleton.Slots()[i].attachment;
    if (!a) continue;
    const Affine m = Compose(toWorld, skeleton.Bones()[std::size_t(data.slots[i].bone)]);
    const auto grow = [&](Vec2 local) {
      const Vec2 p = m.Apply(local);
      if (!any) {
        lo = hi = p;
        any = true;
      }
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    if (a->type == Attachment::Type::Region) {
      for (const Vec2& corner : a->corners) grow(corner);
    } else {
      for (const Vec2& v : a->vertices) grow(v);
    }
  }
  return any;
}

}  // namespace quobble
