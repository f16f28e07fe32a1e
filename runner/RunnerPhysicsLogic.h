#pragma once
// Moves the runner: every fixed step one step to the right at its velocity,
// then onto the walkable surface of the block it stands on. The player only
// changes the velocity (accelerate toward 7, decelerate toward 1, or 0 with the
// full stop); released, it drifts back to 4.

#include "core/InputManager.h"
#include "platform/Component.h"

namespace quobble {

class Block;
class RunnerAnimationLogic;

enum class SpeedType { slow = 0, normal = 1, fast = 2 };

class RunnerPhysicsLogic : public Component {
 public:
  float CurrentVelocity() const { return currentVelocity; }
  Block* CurrentBlock() const { return currentBlock; }
  // Below 2.5 and between 2.5 and 5.5: normal; above 5.5: fast. Never slow.
  SpeedType getSpeedType() const;
  bool IsPhysicsPaused() const { return isPhysicsPaused; }
  bool IsVelocityLocked() const { return isVelocityLocked; }

  void Accelerate();
  void Decelerate();
  // Ramps the velocity linearly to targetVelocity over duration scaled seconds.
  void TargetVelocity(float duration, float targetVelocity);
  void LockVelocity() { isVelocityLocked = true; }
  void UnlockVelocity() { isVelocityLocked = false; }
  void PausePhysicsLogic(bool pose);
  void ResumePhysicsLogic();
  void OnButtonPressed(buttonType bt);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnContactBegin(Collider& other) override;

 private:
  Routine TargetVelocityRoutine(float duration, float targetVelocity);
  void CountDistance(float step);
  void CrossBlockMarkers();
  void ReturnToNormalVelocity();

  float currentVelocity = 4.0f;  // units per scaled second, to the right
  Block* currentBlock = nullptr;
  Block* nextBlock = nullptr;
  Block* prevBlock = nullptr;
  // The animation component on the same object; the runner also moves without one.
  RunnerAnimationLogic* myRunnerAnimationLogic = nullptr;
  float nextCenter = 0.0f;  // world x of the next block-centre crossing
  float nextLeft = 0.0f;
  float nextRight = 0.0f;
  bool isPhysicsPaused = false;
  bool isVelocityLocked = false;
  int didAdjustVelocityThisFrame = 0;  // fixed steps before the drift back resumes
  float prevYPos = 0.0f;
};

}  // namespace quobble
