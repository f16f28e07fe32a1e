/*
 * Places attachments in the draw pass. Compose joins a bone's matrix and the object's transform
 * into one map; EmitAttachment writes vertices through such a map, and Bounds grows a box through
 * it.
 */
#include "platform/anim/SkeletonDrawing.h"

#include <algorithm>

#include "platform/render/Image.h"

namespace quobble {

// The bone is applied first, then the object: with unit axes and origin (5, 0), a bone at (1, 2)
// ends up at (6, 2).
SkeletonDrawing::Affine SkeletonDrawing::Compose(const DrawTransform& f, const Bone& bone) {
  return {f.ex.x * bone.a + f.ey.x * bone.c,
          f.ex.x * bone.b + f.ey.x * bone.d,
          f.ex.y * bone.a + f.ey.y * bone.c,
          f.ex.y * bone.b + f.ey.y * bone.d,
          f.origin.x + f.ex.x * bone.worldX + f.ey.x * bone.worldY,
          f.origin.y + f.ex.y * bone.worldX + f.ey.y * bone.worldY};
}

void SkeletonDrawing::EmitAttachment(const Attachment& attachment, const Affine& m, Color color,
                                     const SpriteRegion& r, DrawList& out) {
  // Tests the slot's alpha before the attachment's own colour is multiplied in. Bounds makes no
  // such test, so a transparent slot still counts there.
  if (color.a <= 0.0f) return;
  const Rgba8 c = Image::ToRgba8(Times(color, attachment.color));
  if (attachment.type == Attachment::Type::Region) {
    // Corners start at the bottom left while v runs down, so the bottom two take uvMax.y.
    const DrawVertex quad[4] = {{m.Apply(attachment.corners[0]), {r.uvMin.x, r.uvMax.y}, c},
                                {m.Apply(attachment.corners[1]), {r.uvMax.x, r.uvMax.y}, c},
                                {m.Apply(attachment.corners[2]), {r.uvMax.x, r.uvMin.y}, c},
                                {m.Apply(attachment.corners[3]), {r.uvMin.x, r.uvMin.y}, c}};
    out.Quad(quad);
    return;
  }
  // Read before any vertex is added, since the mesh's indices count from its own first vertex:
  // with base 40, index 2 becomes 42.
  const std::uint32_t base = out.Base();
  const Vec2 span = r.uvMax - r.uvMin;
  for (std::size_t i = 0; i < attachment.vertices.size(); ++i) {
    // Needs one texture coordinate per vertex. It is scaled into the sprite's part of the atlas: u
    // 0.5 with uvMin.x 0.25 and a span of 0.5 gives 0.5.
    const Vec2 uv = attachment.uvs[i];
    out.vertices.push_back({m.Apply(attachment.vertices[i]),
                            {r.uvMin.x + uv.x * span.x, r.uvMin.y + uv.y * span.y},
                            c});
  }
  for (unsigned short index : attachment.triangles) out.Index(base + index);
}

std::optional<DrawBox> SkeletonDrawing::Bounds(const Skeleton& skeleton,
                                               const DrawTransform& toPass) {
  // Stays empty when no slot shows an attachment with points.
  std::optional<DrawBox> box;
  const SkeletonData& data = skeleton.Data();
  for (std::size_t i = 0; i < skeleton.Slots().size(); ++i) {
    const Attachment* a = skeleton.Slots()[i].attachment;
    if (!a) continue;
    const Affine m = Compose(toPass, skeleton.Bones()[std::size_t(data.slots[i].bone)]);
    const auto grow = [&](Vec2 local) {
      const Vec2 p = m.Apply(local);
      // The first point starts the box, so the origin is not pulled in.
      if (!box) box = DrawBox{p, p};
      box->min = {std::min(box->min.x, p.x), std::min(box->min.y, p.y)};
      box->max = {std::max(box->max.x, p.x), std::max(box->max.y, p.y)};
    };
    if (a->type == Attachment::Type::Region) {
      for (const Vec2& corner : a->corners) grow(corner);
    } else {
      for (const Vec2& v : a->vertices) grow(v);
    }
  }
  return box;
}

}  // namespace quobble
