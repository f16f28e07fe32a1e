#pragma once
// Small scenes for the render tests and the render benchmark: a corridor of
// floor and ceiling blocks seen by a camera like the game's, with the
// sprites, a label, a trail and particles on top.

#include "platform/Camera.h"
#include "platform/Scene.h"

namespace quobble {

struct RenderSceneLayout {
  static constexpr float kFloorY = -2.0f;   // world y of the floor row's surface
  static constexpr float kCeilingY = 2.0f;  // world y of the ceiling row's underside
  static constexpr float kBlockDepth =
      2.5f;  // world units each block reaches away from the corridor
};

class RenderScenes {
 public:
  // The camera ("Main Camera", orthographic size 5, z −10) at x = 0 drawing
  // to width×height pixels, and `columns` floor and ceiling blocks from x = −columns/4.
  static Camera& Corridor(Scene& scene, int columns, int width, int height);
  // The corridor with the menu's decorations: the runner, the start flag, a
  // landmark sign, crush markers and a countdown label.
  static Camera& Menu(Scene& scene, int width, int height, int columns = 40);
  // The menu plus what moves in a run: a trail and running particles on the
  // runner, over a corridor long enough for a minute of running; Advance moves the runner and the
  // camera along.
  static Camera& Run(Scene& scene, int width, int height);
  static void Advance(Scene& scene, float dt);
};

}  // namespace quobble
