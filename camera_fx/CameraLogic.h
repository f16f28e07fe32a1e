#pragma once
// Moves the main camera: holds the runner at a fixed place on the screen while
// it runs right, leads a little by its speed, follows its height smoothly,
// freezes while a smash is resolved, shakes, and fades the background colour.
// The camera only ever advances: it follows while the runner's x is greater
// than the x it last followed, and its followed x never decreases. The runner
// is held 30 % of the view's width from the left edge on every screen shape
// (the platform camera keeps the view at least its minimum width wide), except
// where the view is so wide that it would show the point where new runners
// come in: the view's left edge always stays clear right of that point.

#include "core/SingleInstance.h"
#include "platform/Math.h"

namespace quobble {

class Camera;

class CameraLogic : public SingleInstance<CameraLogic> {
 public:
  bool followRunner = true;               // off from a smash's impact to its end
  SceneObject* followThis = nullptr;      // the runner, set by the director
  Vec3 followOffset{0.0f, 2.0f, -10.0f};  // x from InitCamera; y set by the UI; z the depth
  float changeColorDuration = 0.25f;      // s, scaled: a background fade
  Color defaultColor{220.0f / 255.0f, 220.0f / 255.0f, 220.0f / 255.0f, 1.0f};

  void InitCamera();
  void BrightenBG(float delay = 0.0f);
  void ShakeCamera(float duration, float posIntensity, float rotIntensity);
  Vec3 ShakeOffset() const { return shake_positionOffset; }

  Vec3 ActualPosition() const { return actualPosition; }
  Vec3 RunnerSpeedOffset() const { return runnerSpeedOffset; }

  void OnCreate() override;
  void FixedUpdate() override;

 private:
  Routine FadeBackground(float delay, Color from, Color to, float duration);
  Routine PositionShake(float duration, float posIntensity);
  void Follow(const Camera& camera);
  float SpawnClearX() const;

  Camera* camera = nullptr;
  Vec3 actualPosition;                // the followed position, before offsets
  Vec3 shake_positionOffset;          // vertical shake
  float shake_rotationOffset = 0.0f;  // degrees; nothing rotates the camera
  Vec3 runnerSpeedOffset;             // horizontal lead by the runner's speed
  Vec3 prevPosition;                  // the target's position when last followed
  RoutineId fadeRoutine = 0;
  RoutineId shakeRoutine = 0;
};

}  // namespace quobble
