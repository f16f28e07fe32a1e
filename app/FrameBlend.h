#pragma once
// Draws the game between its last two frames. The game advances in frames of
// 1/60 s, so a display frame falls somewhere between two of them: at 144 Hz
// most display frames bring one game frame or none, and drawing the last one
// as it stands repeats and skips pictures unevenly. Instead each object is
// drawn at its place blended from where it stood before the last game frame
// to where it stands now, by how far the display has run into the next game
// frame (one game frame behind, evenly). The objects' own places are put
// back after drawing: the game never sees a blended value, and a seed plays
// the same game as without blending.
//
// An object switched on, switched off, created or destroyed since the capture,
// or one that moved more than a jump or turned more than kTurnJump in the
// frame (a pooled piece taken out elsewhere, a panel snapped into place), is
// drawn where it stands. A jump is kJump world units, or kCanvasJump canvas
// units for an element of a screen canvas (whose slides cover hundreds of
// them a second). Positions and turns blend; scales do not.
//
//   blend.Capture(scene);   // before the last game frame of a display frame
//   scene.Frame(...);
//   blend.Apply(scene, t);  // t: 0..1 of the next game frame the display has run
//   render ...
//   blend.Restore();

#include <vector>

#include "platform/Math.h"

namespace quobble {

class Scene;
class SceneObject;
class Transform;

class FrameBlend {
 public:
  static constexpr float kJump = 2.0f;          // world units in one game frame
  static constexpr float kCanvasJump = 240.0f;  // canvas units (reference 2436 wide)
  static constexpr float kTurnJump = 90.0f;     // degrees in one game frame

  // Notes every object's place as the starting point of the next blend.
  void Capture(const Scene& scene);
  // Puts every object that moved since the capture `t` (0..1) of the way from
  // its captured place to its own.
  void Apply(const Scene& scene, float t);
  // Puts back the places Apply changed.
  void Restore();

 private:
  struct Place {
    const SceneObject* object = nullptr;
    Vec3 position;          // local
    float rotation = 0.0f;  // local, degrees
    bool active = false;
    float jump = kJump;  // what counts as a jump for this object, its units
  };
  struct Moved {
    Transform* transform;
    Vec3 position;  // its own, put back by Restore
    float rotation = 0.0f;
  };
  std::vector<Place> from;   // by the scene's object order at the capture
  std::vector<Moved> moved;  // what Apply changed
};

}  // namespace quobble
