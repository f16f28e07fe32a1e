#pragma once
// Draws a polyline of constant width through its points.

#include <vector>

#include "platform/Math.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class LineRenderer : public RendererComponent {
 public:
  std::vector<Vec3> points;  // world space when useWorldSpace, else the object's local space
  bool useWorldSpace = false;
  bool loop = false;    // joins the last point back to the first
  float width = 0.05f;  // world units
  Color color{};

  void Emit(DrawContext& context) const override;  // few and thin: never left out
};

}  // namespace quobble
