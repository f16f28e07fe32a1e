#pragma once
// The orthographic camera that looks at the scene along +z. Its object's
// position is the centre of the view; orthographicSize is half the view's
// height in world units, grown on narrow screens so that the view is still
// at least minimumHalfWidth either side of the centre; the aspect ratio
// comes from the scene's screen.
//
// Viewport coordinates: (0, 0) bottom left, (1, 1) top right of the view.

#include <algorithm>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Screen.h"
#include "platform/render/Material.h"

namespace quobble {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // world units, half the view height on wide screens
  // World units: the view is never narrower than twice this. Where the screen's
  // aspect would make it so, the view grows in height instead. 0: no minimum.
  float minimumHalfWidth = 0.0f;
  Color backgroundColor{0.1f, 0.1f, 0.15f, 1.0f};
  // The one full-screen pass: the finished picture goes to the screen through
  // this material (not owned); none copies it unchanged.
  Material* fullScreenMaterial = nullptr;

  // The screen it draws to (the scene's).
  const Screen& GetScreen() const;
  float Aspect() const { return GetScreen().Aspect(); }
  // Half the view's height and width, world units.
  float HalfHeight() const { return std::max(orthographicSize, minimumHalfWidth / Aspect()); }
  float HalfWidth() const { return HalfHeight() * Aspect(); }

  // z of the result is the camera's z + depth (depth is the distance in front).
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screenPixels) const;

  // The camera drawing the scene: the first live one (in creation order).
  static Camera* Main(const Scene& scene);

  // The scene lists its live cameras: Main is asked many times a frame.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quobble
