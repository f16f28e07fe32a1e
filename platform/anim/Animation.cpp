/*
 * Poses a skeleton from keyframes at a given time. For each timeline, Sample finds the surrounding
 * keys with KeyAt, eases between them with the earlier key's curve, and Apply adds the result to
 * the skeleton's current bones and slots, weighted by alpha. Attachments and draw order are set
 * outright, and only when `discrete` is true.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/anim/Skeleton.h"

namespace quobble {
namespace {

// The shortest signed turn from `from` to `to`, degrees in -180..180.
float AngleDelta(float from, float to) {
  // fmod keeps the sign of the difference, so a turn from 350 to 10 starts as -340 and becomes 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// Index of the last key at or before `time`; 0 before the first.
template <typename Times>
std::size_t KeyAt(const Times& times, std::size_t count, float time) {
  // Needs times in ascending order. Key lo is at or before `time` unless lo is 0, and key hi, if
  // there is one, is after it.
  std::size_t lo = 0, hi = count;
  while (hi - lo > 1) {
    const std::size_t mid = (lo + hi) / 2;
    if (times(mid) <= time) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

float BezierAt(float a, float b, float t) {
  // Cubic Bézier from 0 through a and b to 1.
  const float u = 1.0f - t;
  return 3.0f * u * u * t * a + 3.0f * u * t * t * b + t * t * t;
}

}  // namespace

float Curve::Ease(float t) const {
  switch (kind) {
    case Kind::Linear: return t;
    // Holds the earlier key's value until the next key is reached.
    case Kind::Stepped: return 0.0f;
    case Kind::Bezier: break;
  }
  // Solve x(s) = t by bisection (x is monotonic for control x in 0..1), then y(s).
  float lo = 0.0f, hi = 1.0f, s = t;
  for (int i = 0; i < 12; ++i) {  // x to within 1/4096
    s = (lo + hi) * 0.5f;
    if (BezierAt(cx1, cx2, s) < t) {
      lo = s;
    } else {
      hi = s;
    }
  }
  // Nothing confines y to 0..1, so control values outside that range make the motion overshoot its
  // keys.
  return BezierAt(cy1, cy2, s);
}

void Animation::Sample(const std::vector<Keyframe>& keys, float time, int count, float* out) {
  // Without keys `out` keeps what the caller put there.
  if (keys.empty()) return;
  const std::size_t i = KeyAt([&](std::size_t k) { return keys[k].time; }, keys.size(), time);
  const Keyframe& a = keys[i];
  // The value is held before the first key and from the last one on.
  if (i + 1 >= keys.size() || time <= a.time) {
    for (int v = 0; v < count; ++v) out[v] = a.value[v];
    return;
  }
  const Keyframe& b = keys[i + 1];
  const float span = b.time - a.time;
  // Linear keys of 10 at 0 s and 20 at 2 s give t = 0.25 at 0.5 s, and so 12.5.
  const float t = a.curve.Ease(span > 0.0f ? (time - a.time) / span : 1.0f);
  for (int v = 0; v < count; ++v) out[v] = a.value[v] + (b.value[v] - a.value[v]) * t;
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha, bool discrete,
                      const Bone* baseBones, const Color* baseColors) const {
  const SkeletonData& data = skeleton.Data();
  std::vector<Bone>& pose = skeleton.Bones();
  for (const BoneTimeline& timeline : bones) {
    const std::size_t i = std::size_t(timeline.bone);
    Bone& bone = pose[i];
    // Without baseBones the pose itself is the base, and alpha blends from it to the target. With
    // a shared base, weights add up: from x = 10, targets 20 at 0.25 and 30 at 0.75 add 2.5 and
    // 15, giving 27.5 in either order.
    const Bone& base = baseBones ? baseBones[i] : bone;
    const BoneData& setup = data.bones[i];
    float v[2] = {0.0f, 0.0f};
    switch (timeline.property) {
      case BoneTimeline::Property::Rotate:
        Sample(timeline.keys, time, 1, v);
        bone.rotation += AngleDelta(base.rotation, setup.rotation + v[0]) * alpha;
        break;
      case BoneTimeline::Property::Translate:
        Sample(timeline.keys, time, 2, v);
        bone.x += (setup.x + v[0] - base.x) * alpha;
        bone.y += (setup.y + v[1] - base.y) * alpha;
        break;
      case BoneTimeline::Property::Scale:
        Sample(timeline.keys, time, 2, v);
        // Scale keys multiply the setup value, where rotation and translation keys are added to
        // it.
        bone.scaleX += (setup.scaleX * v[0] - base.scaleX) * alpha;
        bone.scaleY += (setup.scaleY * v[1] - base.scaleY) * alpha;
        break;
    }
  }
  for (const ColorTimeline& timeline : colors) {
    float v[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    Sample(timeline.keys, time, 4, v);
    Slot& slot = skeleton.Slots()[std::size_t(timeline.slot)];
    const Color base = baseColors ? baseColors[timeline.slot] : slot.color;
    slot.color = {slot.color.r + (v[0] - base.r) * alpha, slot.color.g + (v[1] - base.g) * alpha,
                  slot.color.b + (v[2] - base.b) * alpha, slot.color.a + (v[3] - base.a) * alpha};
  }
  if (!discrete) return;
  for (const AttachmentTimeline& timeline : attachments) {
    // Before its first key a timeline leaves the slot's attachment as it is.
    if (timeline.times.empty() || time < timeline.times.front()) continue;
    const std::size_t i =
        KeyAt([&](std::size_t k) { return timeline.times[k]; }, timeline.times.size(), time);
    const std::string& key = timeline.names[i];
    // An empty name is a key that clears the slot.
    skeleton.Slots()[std::size_t(timeline.slot)].attachment =
        key.empty() ? nullptr : skeleton.GetAttachment(timeline.slot, key);
  }
  if (!drawOrder.times.empty() && time >= drawOrder.times.front()) {
    const std::size_t i =
        KeyAt([&](std::size_t k) { return drawOrder.times[k]; }, drawOrder.times.size(), time);
    const std::vector<int>& order = drawOrder.orders[i];
    std::vector<int>& out = skeleton.DrawOrder();
    // An empty order stands for the slots' own order; another must have an entry for each slot
    // drawn.
    for (std::size_t s = 0; s < out.size(); ++s) out[s] = order.empty() ? int(s) : order[s];
  }
}

}  // namespace quobble
