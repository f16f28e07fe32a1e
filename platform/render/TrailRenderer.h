#pragma once
// A ribbon that follows its object: a point is recorded whenever the object
// has moved minVertexDistance since the last one, and each point fades out
// over `time` scaled seconds. Width and colour run from the head (0) to the
// tail (1).

#include <deque>
#include <string>

#include "platform/AnimationCurve.h"
#include "platform/Gradient.h"
#include "platform/Math.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class TrailRenderer : public RendererComponent {
 public:
  struct Point {
    Vec3 position;      // world
    float born = 0.0f;  // s, scaled time it was recorded
  };

  float time = 0.5f;                // s, scaled: how long a point lives
  float startWidth = 0.2f;          // world units at the head
  float endWidth = 0.0f;            // world units at the tail
  float minVertexDistance = 0.05f;  // world units between recorded points
  Gradient colorGradient = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
  bool emitting = true;
  float widthMultiplier = 1.0f;
  AnimationCurve widthCurve;  // width head (0) to tail (1); empty: startWidth to endWidth
  std::string material;       // kept for material-aware drawing; the ribbon draws untextured
  int numCornerVertices = 0;  // kept for rounder joints; joints are drawn straight
  int numCapVertices = 0;

  // World width at a fraction t (0 head .. 1 tail).
  float WidthAt(float t) const;

  const std::deque<Point>& Points() const { return points; }
  void Clear() { points.clear(); }
  // Head to tail: 0 at the newest point, 1 at a point `time` old.
  float AgeFraction(const Point& p) const;

  void OnEnable() override { Clear(); }
  void LateUpdate() override;
  void Emit(DrawContext& context) const override;  // in world space; never left out

 private:
  std::deque<Point> points;  // oldest first
};

}  // namespace quobble
