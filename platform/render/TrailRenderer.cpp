/*
 * Records the object's path as timed points and draws a segment between each neighbouring pair.
 * LateUpdate drops expired points even while not emitting, so a stopped trail still runs out.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/Scene.h"

namespace quobble {

float TrailRenderer::AgeFraction(const Point& p) const {
  // A lifetime of zero or less counts as fully aged, which avoids dividing by zero.
  return time > 0.0f ? Clamp01((GetTime().time - p.born) / time) : 1.0f;
}

void TrailRenderer::LateUpdate() {
  const float now = GetTime().time;
  while (!points.empty() && now - points.front().born > time) points.pop_front();
  if (!emitting) return;
  const Vec3 here = GetTransform().Position();
  if (points.empty() || (here - points.back().position).Length() >= minVertexDistance)
    points.push_back({here, now});
  else
    points.back().born = now;  // the head stays fresh while the object rests
}

float TrailRenderer::WidthAt(float t) const {
  const float w =
      widthCurve.Empty() ? startWidth + (endWidth - startWidth) * t : widthCurve.Evaluate(t);
  return w * widthMultiplier;
}

}  // namespace quobble

namespace quobble {

void TrailRenderer::Emit(DrawContext& context) const {
  if (points.size() < 2) return;
  context.Use(kAtlasTexture);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Neighbouring segments compute the same age for their shared point, so width and colour meet
    // without a step.
    const float ta = AgeFraction(points[i]);
    const float tb = AgeFraction(points[i + 1]);
    context.Segment(points[i].position.XY(), points[i + 1].position.XY(), WidthAt(ta), WidthAt(tb),
                    Image::ToRgba8(colorGradient.Evaluate(ta)),
                    Image::ToRgba8(colorGradient.Evaluate(tb)));
  }
}

}  // namespace quobble
