#pragma once
// The orthographic camera that looks at the scene along +z. Its object's
// position is the centre of the view; orthographicSize is half the view's
// height in world units; the aspect ratio comes from the screen.
//
// Viewport coordinates: (0, 0) bottom left, (1, 1) top right of the view.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Material.h"

namespace quobble {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // world units, half the view height
  Color backgroundColor{0.1f, 0.1f, 0.15f, 1.0f};
  int pixelWidth = 2436;  // size of the screen or target it draws to
  int pixelHeight = 1125;
  // The one full-screen pass: the finished picture goes to the screen through
  // this material (not owned); none copies it unchanged.
  Material* fullScreenMaterial = nullptr;

  float Aspect() const { return pixelHeight > 0 ? float(pixelWidth) / float(pixelHeight) : 1.0f; }
  float HalfWidth() const { return orthographicSize * Aspect(); }

  // z of the result is the camera's z + depth (depth is the distance in front).
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screenPixels) const;

  // The camera drawing the scene: the first live one.
  static Camera* Main(const Scene& scene);
};

}  // namespace quobble
