/*
 * Builds keyframed curves and evaluates them. Keys enter through the constructor or AddKey, and
 * both end in SortAndSmooth, which restores time order and recomputes automatic tangents. Evaluate
 * depends on that order for its binary search.
 */
#include "platform/AnimationCurve.h"

#include <algorithm>

namespace quobble {

AnimationCurve::AnimationCurve(std::initializer_list<std::pair<float, float>> points) {
  for (const auto& [t, v] : points) keys.push_back({t, v, 0.0f, 0.0f, true});
  SortAndSmooth();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  // Two keys at one time would divide by zero, so they get a flat slope. From (0, 0) to (2, 6) the
  // slope is 3.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  c.AddKey({t0, v0, slope, slope, false});
  c.AddKey({t1, v1, slope, slope, false});
  return c;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  c.AddKey({t0, v0, 0.0f, 0.0f, false});
  c.AddKey({t1, v1, 0.0f, 0.0f, false});
  return c;
}

void AnimationCurve::AddKey(float time, float value) { AddKey({time, value, 0.0f, 0.0f, true}); }

void AnimationCurve::AddKey(CurveKey key) {
  keys.push_back(key);
  SortAndSmooth();
}

void AnimationCurve::SortAndSmooth() {
  // Stable, so keys with equal times stay in the order they were added.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  const std::size_t n = keys.size();
  for (std::size_t i = 0; i < n; ++i) {
    CurveKey& k = keys[i];
    if (!k.autoTangent) continue;
    float slope = 0.0f;
    // With keys (0, 0), (1, 5), (2, 4) the middle slope is (4 - 0) / 2 = 2; the key's own value
    // plays no part.
    if (i > 0 && i + 1 < n) {
      const float dt = keys[i + 1].time - keys[i - 1].time;
      slope = dt > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / dt : 0.0f;
    }
    k.inTangent = slope;
    k.outTangent = slope;
  }
}

float AnimationCurve::FirstTime() const { return keys.empty() ? 0.0f : keys.front().time; }
float AnimationCurve::LastTime() const { return keys.empty() ? 0.0f : keys.back().time; }

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // First key whose time is greater than t: the segment is [it-1, it].
  const auto it = std::upper_bound(keys.begin(), keys.end(), t,
                                   [](float value, const CurveKey& k) { return value < k.time; });
  // The early returns leave t strictly between the first and last times, so both neighbours exist.
  const CurveKey& a = *(it - 1);
  const CurveKey& b = *it;
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. Halfway, flat
  // tangents give the mean of both values.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace quobble
