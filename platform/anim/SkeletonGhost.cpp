#include "platform/anim/SkeletonGhost.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDrawing.h"

namespace quobble {

void SkeletonGhost::Initialize() {
  const std::size_t slots =
      skeleton && skeleton->Valid() ? skeleton->GetSkeleton().Slots().size() : 0;
  ghosts.resize(std::size_t(std::max(0, maximumGhosts)));
  for (Ghost& g : ghosts) {
    g.parts.reserve(slots);
    g.parts.clear();
    g.alpha = 0.0f;
  }
  nextGhost = 0;
  timer = 0.0f;
}

void SkeletonGhost::LateUpdate() {
  const float dt = GetTime().deltaTime;
  const float fade = std::clamp(fadeSpeed * dt, 0.0f, 1.0f);
  for (Ghost& g : ghosts) g.alpha = std::max(0.0f, g.alpha - g.alpha * fade - 0.01f * fade);
  if (!ghostingEnabled || ghosts.empty() || !skeleton || !skeleton->Valid()) return;
  timer += dt;
  if (timer < spawnInterval) return;
  timer = 0.0f;
  Capture();
}

void SkeletonGhost::Capture() {
  Ghost& g = ghosts[nextGhost];
  nextGhost = (nextGhost + 1) % ghosts.size();
  const Skeleton& s = skeleton->GetSkeleton();
  const Transform& t = skeleton->GetTransform();
  const Vec2 o = t.TransformPoint({0.0f, 0.0f, 0.0f}).XY();
  const Vec2 ex = t.TransformPoint({1.0f, 0.0f, 0.0f}).XY() - o;
  const Vec2 ey = t.TransformPoint({0.0f, 1.0f, 0.0f}).XY() - o;
  g.parts.clear();
  if (g.parts.capacity() < s.Slots().size()) g.parts.reserve(s.Slots().size());  // first use only
  for (int slotIndex : s.DrawOrder()) {
    const Slot& slot = s.Slots()[std::size_t(slotIndex)];
    if (!slot.attachment) continue;
    const Bone& bone = s.Bones()[std::size_t(s.Data().slots[std::size_t(slotIndex)].bone)];
    Part p;
    p.attachment = slot.attachment;
    // world = O + ex * (bone x) + ey * (bone y), bone = (a b; c d) * local + (wx, wy)
    p.a = ex.x * bone.a + ey.x * bone.c;
    p.b = ex.x * bone.b + ey.x * bone.d;
    p.c = ex.y * bone.a + ey.y * bone.c;
    p.d = ex.y * bone.b + ey.y * bone.d;
    p.x = o.x + ex.x * bone.worldX + ey.x * bone.worldY;
    p.y = o.y + ex.y * bone.worldX + ey.y * bone.worldY;
    p.color = {slot.color.r * color.r, slot.color.g * color.g, slot.color.b * color.b,
               slot.color.a * color.a};
    g.parts.push_back(p);
  }
  g.alpha = 1.0f;
}

void SkeletonGhost::Emit(DrawContext& context) const {
  SkeletonDrawing::Append(
      *this,
      [&context](const std::string& sprite) -> const SpriteRegion& {
        return context.Sprite(sprite);
      },
      context.List());
}

}  // namespace quobble
