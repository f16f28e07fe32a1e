#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "core/InputManager.h"
#include "core/TrackView.h"
#include "platform/Scene.h"
#include "runner/RunnerPhysicsLogic.h"
#include "terrain/BlockManager.h"

namespace quobble {
namespace {

constexpr float kMenuLook = 2.0f;      // s in the menu before tapping play
constexpr float kReactionMin = 0.25f;  // s after the warning starts
constexpr float kReactionMax = 1.2f;
constexpr float kMisjudgement = 0.6f;  // units: how far off a guess of position can be
constexpr float kStep = 1.0f / 60.0f;  // s, the prediction's step
constexpr float kNoColumn = 1000.0f;

// Where the runner will be after `seconds` if the bot holds `target` (0 slow,
// 1 normal, 2 fast), following the runner's own velocity rules.
float Predict(float x, float v, float minVelocity, int target, float seconds) {
  for (float t = 0.0f; t < seconds; t += kStep) {
    if (target == 0) v = std::max(minVelocity, v - GlobalSettings::deceleration * kStep);
    if (target == 2)
      v = std::min(GlobalSettings::maxVelocity, v + GlobalSettings::acceleration * kStep);
    if (target == 1)
      v += (GlobalSettings::normalVelocity - v) *
           std::min(1.0f, kStep * GlobalSettings::returnation);
    x += v * kStep;
  }
  return x;
}

}  // namespace

void AutoPlayer::Drive(Scene& scene) {
  const GameManager* director = GameManager::Instance();
  Hold(scene, Choice::Normal);
  if (!director) return;
  const float dt = scene.time.unscaledDeltaTime > 0.0f ? scene.time.unscaledDeltaTime : kStep;
  if (director->CurrentGameState() == GameState::InMenu) {
    DriveMenu(scene, dt);
  } else {
    menuTimer = 0.0f;
    DriveRun(scene);
  }
}

void AutoPlayer::DriveMenu(Scene& /*scene*/, float dt) {
  menuTimer += dt;
  GameManager* director = GameManager::Instance();
  if (menuTimer >= kMenuLook && director && director->MainRunner()) {
    menuTimer = 0.0f;
    director->StartGame();
  }
}

void AutoPlayer::DriveRun(Scene& scene) {
  const GameManager* director = GameManager::Instance();
  if (director->CurrentGameState() == GameState::Tutorial) {
    // Tries the side the tutorial has just opened, as a first-time player does,
    // and lets go of the brake once the runner is down to the normal minimum
    // speed (with Full Stop the runner would otherwise stand there for good).
    if (const InputManager* input = InputManager::Instance()) {
      const RunnerPhysicsLogic* runner = director->MainRunnerPhysicsLogic();
      if (input->tutorialCanDecelerate) {
        const bool slowEnough = runner && runner->CurrentVelocity() <= GlobalSettings::minVelocity;
        Hold(scene, slowEnough ? Choice::Normal : Choice::Slow);
      } else if (input->tutorialCanAccelerate) {
        Hold(scene, Choice::Fast);
      }
    }
    return;
  }
  const bool warning = director->shakeTimer > 0.0f && !director->IsSmashing();
  if (warning && !warned) {
    warned = true;
    decided = false;
    reactionDelay = random.Range(kReactionMin, kReactionMax);
  }
  if (!warning) {
    warned = false;
    return;
  }
  const float elapsed = GlobalSettings::shakeDuration - director->shakeTimer;
  if (!decided && elapsed >= reactionDelay) {
    decided = true;
    choice = Decide(scene, director->shakeTimer + GlobalSettings::maxSmashDuration);
  }
  if (decided) Hold(scene, choice);
}

AutoPlayer::Choice AutoPlayer::Decide(const Scene& scene, float secondsToImpact) {
  const GameManager* director = GameManager::Instance();
  const RunnerPhysicsLogic* runner = director->MainRunnerPhysicsLogic();
  const BlockManager* terrain = BlockManager::Instance();
  if (!runner || !terrain) return Choice::Normal;
  const float x = runner->GetTransform().Position().x;
  terrain->killPoints(killPoints);
  const float guess = random.Range(-kMisjudgement, kMisjudgement);
  float bestMargin = -1.0f;
  int best = 1;
  for (int target : {1, 0, 2}) {
    const float at =
        Predict(x, runner->CurrentVelocity(), director->MinVelocity(), target, secondsToImpact) +
        guess;
    float margin = kNoColumn;
    for (const Transform* point : killPoints) {
      const Vec3 p = point->Position();
      // Only what a player sees (of the track view: the same on every screen).
      const float onScreen = TrackView::ViewportX(scene, p).value_or(0.5f);
      if (onScreen < -0.1f || onScreen > 1.1f) continue;
      margin = std::min(margin, std::abs(at - p.x));
    }
    if (margin > bestMargin + 0.05f) {
      bestMargin = margin;
      best = target;
    }
  }
  return best == 0 ? Choice::Slow : best == 2 ? Choice::Fast : Choice::Normal;
}

void AutoPlayer::Hold(Scene& scene, Choice held) {
  scene.input.SetKey(Key::Left, held == Choice::Slow);
  scene.input.SetKey(Key::Right, held == Choice::Fast);
}

}  // namespace quobble
