#pragma once
// The stretch of world the game's rules look at: where a new runner comes in,
// how far ahead the terrain is laid and how far behind it is removed, what the
// bot can see. It is the view of the reference screen (2436 x 1125 at the main
// camera's orthographic size), kept with the runner at 30 % of its width and
// never moving back; the real camera frames the same world for whatever
// screen it has. So a seed plays the same game on every screen: nothing of the
// game depends on the window's size or shape.
//
// Without a track view in the scene the main camera stands in (ViewportToWorld,
// ViewportX), as in scenes built for one subsystem.

#include <optional>

#include "core/SingleInstance.h"
#include "platform/Math.h"

namespace quobble {

class TrackView : public SingleInstance<TrackView> {
 public:
  static constexpr float kReferenceAspect = 2436.0f / 1125.0f;  // width / height

  // Authored: half the view's height (world units) and where it starts.
  float halfHeight = 5.0f;
  Vec3 centre;

  float HalfWidth() const { return halfHeight * kReferenceAspect; }
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;

  // The scene's track view, or its main camera; none without either.
  static std::optional<Vec3> ViewportToWorld(const Scene& scene, Vec3 viewport);
  static std::optional<float> ViewportX(const Scene& scene, Vec3 world);

  // Follows the director's runner after every frame's motion.
  void LateUpdate() override;
};

}  // namespace quobble
