#pragma once
// A keyframed curve: cubic Hermite segments between keys.
//
// Keys added without tangents get automatic smooth ones: an inner key takes the
// slope between its two neighbours, the first and last keys are flat. Before the
// first key the curve gives the first value, past the last key the last value.

#include <vector>

namespace quobble {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key, value per time
  float outTangent = 0.0f;  // slope leaving the key
  bool autoTangent = true;  // tangents are recomputed when keys change
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys with automatic smooth tangents, from (time, value) pairs in any order.
  AnimationCurve(std::initializer_list<std::pair<float, float>> points);

  // Straight line from (t0, v0) to (t1, v1): both tangents along the line.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat-ended S curve from (t0, v0) to (t1, v1).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  void AddKey(float time, float value);
  void AddKey(CurveKey key);
  void Clear() { keys.clear(); }

  const std::vector<CurveKey>& Keys() const { return keys; }
  std::size_t Length() const { return keys.size(); }
  bool Empty() const { return keys.empty(); }
  // 0 when empty.
  float FirstTime() const;
  float LastTime() const;

  // Evaluates at t; outside the keys the end values hold. An empty curve gives 0.
  float Evaluate(float t) const;

 private:
  void SortAndSmooth();

  std::vector<CurveKey> keys;  // sorted by time
};

}  // namespace quobble
