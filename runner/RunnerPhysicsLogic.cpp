/*
 * Drives the runner along x in fixed steps and keeps it on the ground of its current block.
 * Contacts choose that block, button events and ramps change the velocity between steps, and
 * FixedUpdate turns both into movement, distance statistics and animation transitions. After a
 * button changes the velocity, a small countdown holds off the drift back to normal. Without a
 * director the runner still moves, but nothing is counted and the velocity does not drift.
 */
#include "runner/RunnerPhysicsLogic.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "platform/Scene.h"
#include "platform/physics/Collider.h"
#include "runner/RunnerAnimationLogic.h"
#include "terrain/Block.h"

namespace quobble {
namespace {

constexpr float kFastAbove = 5.5f;        // units/s: faster is the fast run
constexpr int kInputCountdown = 2;        // fixed steps that bridge two input frames
constexpr float kMarkerStepBack = 20.0f;  // block widths the centre marker moves back on enable

float MinVelocityOf(const GameManager* director) {
  return director ? director->MinVelocity() : GlobalSettings::minVelocity;
}

}  // namespace

SpeedType RunnerPhysicsLogic::getSpeedType() const {
  return currentVelocity > kFastAbove ? SpeedType::fast : SpeedType::normal;
}

void RunnerPhysicsLogic::OnCreate() {
  myRunnerAnimationLogic = GetComponent<RunnerAnimationLogic>();
}

void RunnerPhysicsLogic::OnEnable() {
  InputManager::OnButtonPressed.Subscribe(this, &RunnerPhysicsLogic::OnButtonPressed);
  if (GameManager* director = GameManager::Instance())
    director->AddRunner(this, &Object(), myRunnerAnimationLogic);
  currentVelocity = GlobalSettings::normalVelocity;
  currentBlock = nullptr;
  nextBlock = nullptr;
  isVelocityLocked = false;
  // Keeps whole-block alignment; both transition markers start on the centre.
  nextCenter -= kMarkerStepBack;
  nextLeft = nextCenter - GlobalSettings::blockTransitionDist + GlobalSettings::blockWidth / 2.0f;
  nextRight = nextCenter + GlobalSettings::blockTransitionDist - GlobalSettings::blockWidth / 2.0f;
  ResumePhysicsLogic();
  // Starts the height comparison at the present position, so a move made while disabled does not
  // count as climbed or dropped.
  prevYPos = GetTransform().Position().y;
}

void RunnerPhysicsLogic::OnDisable() {
  InputManager::OnButtonPressed.Unsubscribe(static_cast<const void*>(this));
  if (GameManager* director = GameManager::Instance()) director->RemoveRunner(this);
}

void RunnerPhysicsLogic::FixedUpdate() {
  if (isPhysicsPaused) return;
  const float dt = GetTime().fixedDeltaTime;
  // TargetVelocityRoutine writes the velocity unclamped, so the limits are applied here before it
  // is used: with a maximum of 7, a ramp that has reached 9 still moves the runner at 7.
  currentVelocity = std::clamp(currentVelocity, MinVelocityOf(GameManager::Instance()),
                               GlobalSettings::maxVelocity);
  // Runs before the move, so the height it reads is the one the previous step's ground placement
  // left; a climb is counted one step later.
  CountDistance(currentVelocity * dt);
  Vec3 position = GetTransform().Position();
  position.x += currentVelocity * dt;
  GetTransform().SetPosition(position);
  // With no block touched yet the runner moves on at constant height. Otherwise x is advanced
  // first, because the ground position is looked up from the new x.
  if (currentBlock) {
    CrossBlockMarkers();
    GetTransform().SetPosition(currentBlock->GetGroundPosition(GetTransform().Position()));
  }
  ReturnToNormalVelocity();
}

void RunnerPhysicsLogic::CountDistance(float step) {
  GameManager* director = GameManager::Instance();
  if (!director) return;
  PlayerSave& record = director->currentPlayerSave;
  PlayerSave::Increase(record.stat_dist_total, step);
  if (director->CurrentGameState() == GameState::InGame)
    PlayerSave::Increase(record.stat_dist_totalIngame, step);
  const float y = GetTransform().Position().y;
  // Height changes go to two separate totals, both as positive amounts: from 3.0 to 2.5 adds 0.5
  // to the drop, from 2.5 to 3.0 adds 0.5 to the climb.
  const float d = std::abs(prevYPos - y);
  if (prevYPos > y) {
    PlayerSave::Increase(record.stat_dist_totalDrop, d);
  } else {
    PlayerSave::Increase(record.stat_dist_totalClimbed, d);
  }
  prevYPos = y;
}

void RunnerPhysicsLogic::CrossBlockMarkers() {
  const float x = GetTransform().Position().x;
  // Each crossed block centre is a transition point of the runner's animation;
  // after an enable this catches up over every centre skipped.
  while (nextCenter <= x) {
    // With a block width of 1, nextCenter at 8 and x at 10.3, the loop passes 8, 9 and 10 and
    // stops at 11. All three transitions get the same currentBlock, since contacts do not change
    // it inside the loop.
    nextCenter += GlobalSettings::blockWidth;
    if (myRunnerAnimationLogic && currentBlock)
      myRunnerAnimationLogic->Transition(currentBlock, currentBlock->NextBlock());
  }
  if (nextLeft <= x) nextLeft += GlobalSettings::blockWidth;
  if (nextRight <= x) nextRight += GlobalSettings::blockWidth;
}

void RunnerPhysicsLogic::ReturnToNormalVelocity() {
  const GameManager* director = GameManager::Instance();
  if (!director) return;
  const GameState state = director->CurrentGameState();
  // The lock suspends the drift in a game but not in the tutorial.
  const bool drifts =
      (state == GameState::InGame && !isVelocityLocked) || state == GameState::Tutorial;
  if (!drifts) return;
  // A press sets the countdown to 2: the next two steps lower it to 1 and 0, and the third drifts
  // again. Without it, a fixed step falling between two input frames would pull against a held
  // button.
  if (didAdjustVelocityThisFrame <= 0) {
    // Covers a fraction of the remaining gap per step, so the return slows as it nears normal:
    // from 6 toward 4 with t = 0.1 gives 5.8, then 5.62. The cap at 1 prevents overshooting, as
    // the lerp itself does not clamp.
    const float t = std::min(1.0f, GetTime().fixedDeltaTime * GlobalSettings::returnation);
    currentVelocity = LerpUnclamped(currentVelocity, GlobalSettings::normalVelocity, t);
  } else {
    didAdjustVelocityThisFrame -= 1;
  }
}

void RunnerPhysicsLogic::OnContactBegin(Collider& other) {
  Block* block = other.GetComponent<Block>();
  if (!block) return;
  nextBlock = block;
  // A contact with a block further left must not pull the runner back: standing on the block at x
  // = 5, touching one at 4 keeps currentBlock, touching one at 6 moves on.
  if (!currentBlock ||
      block->GetTransform().Position().x >= currentBlock->GetTransform().Position().x) {
    prevBlock = currentBlock;
    currentBlock = block;
  }
}

void RunnerPhysicsLogic::Accelerate() {
  if (isVelocityLocked) return;
  // Scaled by the frame time, not the fixed step, because the change is made per button event
  // rather than in FixedUpdate.
  currentVelocity = std::clamp(currentVelocity + GetTime().deltaTime * GlobalSettings::acceleration,
                               MinVelocityOf(GameManager::Instance()), GlobalSettings::maxVelocity);
  didAdjustVelocityThisFrame = kInputCountdown;
}

void RunnerPhysicsLogic::Decelerate() {
  if (isVelocityLocked) return;
  currentVelocity = std::clamp(currentVelocity - GetTime().deltaTime * GlobalSettings::deceleration,
                               MinVelocityOf(GameManager::Instance()), GlobalSettings::maxVelocity);
  didAdjustVelocityThisFrame = kInputCountdown;
}

void RunnerPhysicsLogic::OnButtonPressed(buttonType bt) {
  const GameManager* director = GameManager::Instance();
  if (!director) return;
  const GameState state = director->CurrentGameState();
  if (state != GameState::InGame && state != GameState::Tutorial) return;
  const bool accelerate = bt == buttonType::accelerate;
  // Until the tutorial has been played, a button works only while the input manager permits that
  // direction; without an input manager the press is dropped.
  if (!director->currentPlayerSave.playedTutorial) {
    const InputManager* input = InputManager::Instance();
    const bool allowed =
        input && (accelerate ? input->tutorialCanAccelerate : input->tutorialCanDecelerate);
    if (!allowed) return;
  }
  if (accelerate) {
    Accelerate();
  } else {
    Decelerate();
  }
}

void RunnerPhysicsLogic::TargetVelocity(float duration, float targetVelocity) {
  StartRoutine(TargetVelocityRoutine(duration, targetVelocity));
}

// Interpolates from the velocity at its start, so whatever the drift or a button changes meanwhile
// is overwritten on the next frame. From 4 to 1 over 2 s it gives 2.5 after 1 s. A duration of 0
// skips the loop, and with it the division, and jumps to the target.
Routine RunnerPhysicsLogic::TargetVelocityRoutine(float duration, float targetVelocity) {
  const float start = currentVelocity;
  for (float timer = 0.0f; timer < duration; timer += GetTime().deltaTime) {
    currentVelocity = LerpUnclamped(start, targetVelocity, timer / duration);
    co_await NextFrame{};
  }
  // The loop ends before writing the full value, so the target is set exactly here.
  currentVelocity = targetVelocity;
}

// The pause takes effect even without a block; snapping to the ground and posing need one.
void RunnerPhysicsLogic::PausePhysicsLogic(bool pose) {
  isPhysicsPaused = true;
  if (!currentBlock) return;
  GetTransform().SetPosition(currentBlock->GetSnapGroundPosition(GetTransform().Position()));
  if (pose && myRunnerAnimationLogic) myRunnerAnimationLogic->Pose(currentBlock);
}

void RunnerPhysicsLogic::ResumePhysicsLogic() {
  isPhysicsPaused = false;
  if (myRunnerAnimationLogic) myRunnerAnimationLogic->Resume();
}

}  // namespace quobble
