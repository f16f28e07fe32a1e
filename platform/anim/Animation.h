#pragma once
// One named animation: keyed bone rotation, translation and scale, slot
// colour and attachment, draw order, and user events, over `duration` seconds
// of animation time. Bone keys are relative to the setup pose (rotation and
// translation added to it, scale multiplied); colour keys are absolute.

#include <string>
#include <vector>

#include "platform/Math.h"

namespace quobble {

class Skeleton;
struct Bone;

// How a key eases toward the next one: linear, held until the next key
// (stepped), or a cubic Bézier from (0, 0) to (1, 1) through two control points
// (x in 0..1).
struct Curve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float cx1 = 0.0f, cy1 = 0.0f, cx2 = 1.0f, cy2 = 1.0f;

  // The eased fraction for a fraction t (0..1) of the way to the next key.
  float Ease(float t) const;
};

struct Keyframe {
  float time = 0.0f;  // s of animation time
  float value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  Curve curve;  // toward the next key
};

struct BoneTimeline {
  enum class Property { Rotate, Translate, Scale };
  int bone = 0;
  Property property = Property::Rotate;
  std::vector<Keyframe> keys;  // by time; rotate uses value[0], the others value[0..1]
};

struct ColorTimeline {
  int slot = 0;
  std::vector<Keyframe> keys;  // value = r, g, b, a
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<std::string> names;  // empty: no attachment
};

struct DrawOrderTimeline {
  std::vector<float> times;
  std::vector<std::vector<int>> orders;  // slot indices back to front; empty: setup order
};

struct EventKey {
  float time = 0.0f;
  int event = 0;  // index into SkeletonData::events
};

class Animation {
 public:
  std::string name;
  float duration = 0.0f;  // s of animation time
  bool loop = false;      // authored intent: whether it is meant to loop (reports, tools)
  std::vector<BoneTimeline> bones;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
  DrawOrderTimeline drawOrder;
  std::vector<EventKey> events;  // by time

  // Blends the pose at `time` into the skeleton by `alpha` (0..1): each keyed
  // value gains `alpha` times its difference from the base pose (the bones'
  // and slot colours' values before this track was applied; the skeleton's
  // own when null), so two animations applied over one base with weights
  // 1 - m and m cross-fade exactly. Attachments and draw order switch only
  // when `discrete` is set.
  void Apply(Skeleton& skeleton, float time, float alpha, bool discrete,
             const Bone* baseBones = nullptr, const Color* baseColors = nullptr) const;

  // Calls fire(eventIndex) for every event key with from <= time < to.
  template <typename F>
  void EventsBetween(float from, float to, F&& fire) const {
    for (const EventKey& e : events)
      if (e.time >= from && e.time < to) fire(e.event);
  }

  // The interpolated key values at `time` (clamped to the first and last key).
  static void Sample(const std::vector<Keyframe>& keys, float time, int count, float* out);
};

}  // namespace quobble
