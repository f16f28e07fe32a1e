// The smash cycle: the endless loop that starts a smash whenever the rhythm
// allows, and one smash phase by phase: start, warning shake, close, impact
// (crush or escape), hold, reopen, outcome (go on, revive or game over) and
// resume.

#include <cmath>
#include <cstdio>

#include "camera_fx/CameraLogic.h"
#include "camera_fx/CameraRenderTexture.h"
#include "camera_fx/SoundManager.h"
#include "camera_fx/VFXManager.h"
#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "core/HapticsManager.h"
#include "core/InputManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "core/SmashJudgement.h"
#include "powerups/PowerupManager.h"
#include "runner/RunnerAnimationLogic.h"
#include "runner/RunnerDeathAnimationLogic.h"
#include "runner/RunnerPhysicsLogic.h"
#include "terrain/Block.h"
#include "terrain/BlockManager.h"
#include "ui/UIHeartDisplay.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

constexpr float kLoopStartDelay = 0.1f;       // s before the camera is set up
constexpr float kSquashTime = 0.05f;          // s
constexpr float kDeathLinger = 1.0f;          // s the death animation plays on
constexpr float kReviveEffectLead = 0.2f;     // s
constexpr float kReviveBrightenDelay = 0.3f;  // s
constexpr float kRespawnLock = 2.0f;          // s a new runner cannot change speed
const Vec3 kOutOfSight{0.0f, 100.0f, 0.0f};

// The powerup effects the rhythm reads; neutral while no powerup manager exists.
float CrushIntervalMultiplier() {
  const PowerupManager* powerups = PowerupManager::Instance();
  return powerups ? powerups->CrushIntervalMultiplier : 1.0f;
}
int CrushDelay() {
  const PowerupManager* powerups = PowerupManager::Instance();
  return powerups ? powerups->CrushDelay : 0;
}

constexpr float kActionFadeIn = 0.05f;  // s, real
constexpr float kActionHold = 0.35f;    // s, scaled
constexpr float kActionFadeOut = 0.1f;  // s, real

// An exclamation under the runner: a uniform pick of the current language's list.
void SpawnActionText(const std::vector<std::string>& choices, Random& random) {
  UIManager* ui = UIManager::Instance();
  if (!ui || choices.empty()) return;
  // Range must leave out its upper bound here, since an index equal to size() would be past the
  // end.
  const std::string& text = choices[std::size_t(random.Range(0, int(choices.size())))];
  ui->SpawnActionText(text, kActionFadeIn, kActionHold, kActionFadeOut);
}

void PlaySound(SoundManager::Effect effect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(effect);
}

// One of the effect manager's templates, from the pool under the level; null
// when there is no effect manager or no such template.
SceneObject* SpawnEffect(const ObjectTemplate* VFXManager::*effect, Vec3 position) {
  VFXManager* vfx = VFXManager::Instance();
  return vfx ? vfx->Spawn(vfx->*effect, position) : nullptr;
}

// Truncates toward zero to two decimals, written like the general number format.
std::string TwoDecimals(float value) {
  // 12.349 becomes 1234.9, then 1234, then 12.34; -1.239 becomes -1.23. Fifteen significant digits
  // hide the binary residue of the division, and %g drops trailing zeros, so 12.5 stays 12.5 and 3
  // is written without decimals.
  const double truncated = std::trunc(static_cast<double>(value) * 100.0) / 100.0;
  char text[32] = {};
  std::snprintf(text, sizeof(text), "%.15g", truncated);
  return text;
}

}  // namespace

// Passed by reference through the phases of one smash. SmashImpact alone writes it; with no runner
// to judge it stays false, and the later phases take the smash as survived.
struct GameManager::SmashOutcome {
  bool killRunner = false;  // the runner was within reach of a crush column
};

bool GameManager::CanSmash() const {
  // lastSmashTime marks the start of the last smash, so the wait covers that smash as well as the
  // gap after it: 3 * 1 + 3.5 = 6.5 s normally, and 3 * 1.5 + 3.5 = 8 s with a multiplier of 1.5,
  // which stretches only the gap. A crush or revive moves lastSmashTime forward to lengthen the
  // wait.
  return Now() - lastSmashTime > GlobalSettings::smashInterval * CrushIntervalMultiplier() +
                                     GlobalSettings::kSmashLength &&
         currentGameState == GameState::InGame && !PauseSmash && !isPerformingSmashRoutine;
}

void GameManager::StartSmashLoop() { StartRoutine(SmashLoopRoutine()); }

Routine GameManager::SmashLoopRoutine() {
  co_await WaitSeconds{kLoopStartDelay};
  if (CameraLogic* camera = CameraLogic::Instance()) camera->InitCamera();
  while (true) {
    if (CanSmash()) co_await SmashRoutine(true);
    // Yields on every pass; without it the loop would spin inside one frame while CanSmash() is
    // false.
    co_await NextFrame{};
  }
}

void GameManager::StartSmash(bool tutorial) {
  // Smashes belong to a run: a trigger on the track after the run has ended
  // (a landmark in the post-game terrain) starts none.
  if (currentGameState != GameState::InGame && currentGameState != GameState::Tutorial) return;
  // The debug switch stops every new smash, the triggers' (landmarks) too.
  if (PauseSmash) return;
  if (!CanSmash() && !tutorial) return;
  if (!isPerformingSmashRoutine) StartRoutine(SmashRoutine(!tutorial));
  if (tutorial) {
    shakeTimer = 0.0f;
    if (BlockManager* terrain = BlockManager::Instance()) terrain->StopShake();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopTremble();
  }
}

// Runs one smash from start to finish. outcome lives in this routine's frame, so the phases that
// borrow it must be awaited here rather than started on their own.
Routine GameManager::SmashRoutine(bool shake) {
  if (PowerupManager* powerups = PowerupManager::Instance())
    powerups->stopAttached(PowerupManager::attachType::none);
  // Set before the first wait, so CanSmash() and StartSmash refuse a second smash from here until
  // SmashResume clears it.
  isPerformingSmashRoutine = true;
  lastSmashTime = Now();
  if (shake) co_await SmashWarningShake();
  co_await SmashClose();
  SmashOutcome outcome;
  co_await SmashImpact(outcome);
  canSpawnRunner = false;
  co_await WaitRealSeconds{GlobalSettings::smashHoldTime};
  co_await SmashReopen(outcome);
  co_await SmashResolve(outcome);
  co_await SmashResume(outcome);
}

Routine GameManager::SmashWarningShake() {
  if (BlockManager* terrain = BlockManager::Instance())
    terrain->Shake(true, GlobalSettings::shakeDuration);
  PlaySound(SoundManager::Effect::Tremble);
  shakeTimer = GlobalSettings::shakeDuration;
  while (shakeTimer > 0.0f) {
    shakeTimer -= GetTime().deltaTime;
    co_await NextFrame{};
  }
}

Routine GameManager::SmashClose() {
  // Stays true through the impact and the hold until SmashReopen clears it; delayTimescaleMod
  // waits for both changes.
  isSmashing = true;
  if (BlockManager* terrain = BlockManager::Instance())
    terrain->Smash(GlobalSettings::maxSmashDuration);
  co_await WaitSeconds{GlobalSettings::maxSmashDuration};
}

Routine GameManager::SmashImpact(SmashOutcome& outcome) {
  // The impact's weight: a short, hard jolt of the whole view.
  constexpr float kImpactShakeTime = 0.35f;  // s, scaled
  constexpr float kImpactShake = 0.2f;       // world units, dying away linearly
  if (CameraLogic* camera = CameraLogic::Instance()) {
    camera->followRunner = false;
    camera->ShakeCamera(kImpactShakeTime, kImpactShake, 0.0f);
  }
  constexpr float kFlickerTime = 1.0f;  // s of channel flicker at the impact
  if (CameraRenderTexture* picture = CameraRenderTexture::Instance())
    picture->ShakeAberration(kFlickerTime);
  if (currentRunnerPhysics) currentRunnerPhysics->LockVelocity();
  if (InputManager* input = InputManager::Instance()) input->VelocityLocked = true;
  PlaySound(SoundManager::Effect::Slam);
  OnSmash.Raise();
  deathAnimationInstance = nullptr;
  poseEffectInstance = nullptr;
  if (!currentRunner || !currentRunnerPhysics) co_return;

  if (Block* block = currentRunnerPhysics->CurrentBlock())
    currentRunner->transform.SetPosition(
        block->GetGroundPosition(currentRunner->transform.Position()));
  killPointList.clear();
  if (const BlockManager* terrain = BlockManager::Instance()) terrain->killPoints(killPointList);
  const SmashJudgement judgement =
      SmashJudgement::Judge(currentRunner->transform.Position().x, killPointList);
  outcome.killRunner = judgement.killRunner;
  if (judgement.killRunner && !Invincible) {
    co_await SmashCrush(judgement.closestPoint);
  } else {
    SmashEscape(judgement.IsCloseCall());
  }
}

Routine GameManager::SmashCrush(Transform* closestPoint) {
  lastSmashTime += float(CrushDelay()) + GlobalSettings::smashIntervalBuffer;
  SpawnActionText(UIManager::CurrentTexts().dead, GetRandom());
  SceneObject* deadObject = currentRunner;
  endPos = deadObject->transform.Position();
  deathBlock = closestPoint ? closestPoint->Owner().GetComponent<Block>() : nullptr;
  deathPos = deathBlock ? deathBlock->GetCenterPoint() : endPos;
  RunnerAnimationLogic* dying = currentRunnerAnimation;
  if (dying) dying->Squash(kSquashTime);
  PlaySound(SoundManager::Effect::Crush);
  co_await WaitSeconds{kSquashTime};

  ObjectPool* pool = ObjectPool::Instance();
  if (pool) {
    if (SceneObject* death =
            pool->Spawn(DeathTemplate, deathPos + kOutOfSight, 0.0f, Level::Root()))
      deathAnimationInstance = death->GetComponent<RunnerDeathAnimationLogic>();
  }
  // The flattened figure wears the skin of the runner it stands for.
  if (deathAnimationInstance && dying && currentRunnerAnimation == dying)
    deathAnimationInstance->WearSkinOf(*dying);
  SpawnEffect(&VFXManager::VFX_Death, deadObject->transform.Position() + Vec3{0.0f, 0.4f, 0.0f});
  currentRunner = nullptr;
  currentRunnerPhysics = nullptr;
  currentRunnerAnimation = nullptr;
  if (pool && deadObject->ActiveSelf()) pool->AddObjectToPool(deadObject);

  RecordRunnerEnd();
  lives = InstantKill ? 0 : lives - 1;
  PlaySound(SoundManager::Effect::HeartLost);
  HapticsManager::Play(lives > 0 ? HapticsManager::Moment::Crushed
                                 : HapticsManager::Moment::LastHeartLost);
  if (UIHeartDisplay* hearts = UIHeartDisplay::Instance()) hearts->UpdateHearts(lives);
  PlayerSave::Increase(currentPlayerSave.stat_death_count);
}

void GameManager::RecordRunnerEnd() {
  const float runTime = Now() - startGameTime;
  const float runDistance = endPos.x - startPos.x;
  deathTimeList.push_back(TwoDecimals(runTime));
  deathDistList.push_back(TwoDecimals(runDistance));
  currentPlayerSave.AddDeath(runDistance);
}

void GameManager::SmashEscape(bool closeCall) {
  const TextData& texts = UIManager::CurrentTexts();
  SpawnActionText(closeCall ? texts.alive_close : texts.alive_normal, GetRandom());
  if (closeCall) {
    PlayerSave::Increase(currentPlayerSave.stat_closecall_count);
    PlaySound(SoundManager::Effect::CloseCall);
    HapticsManager::Play(HapticsManager::Moment::CloseCall);
  }
  PlayerSave::Increase(currentPlayerSave.stat_crushavoid_count);
  if (currentRunnerPhysics) currentRunnerPhysics->PausePhysicsLogic(true);
  // The pose may have moved the figure into the free quarter of its block:
  // the effect goes where the figure is, not where the runner's feet are.
  if (!inLandmark && currentRunner) {
    const Vec3 figure = currentRunnerAnimation ? currentRunnerAnimation->AnimationPosition()
                                               : currentRunner->transform.Position();
    poseEffectInstance = SpawnEffect(&VFXManager::VFX_Pose, figure + kPoseEffectOffset);
  }
}

Routine GameManager::SmashReopen(SmashOutcome& outcome) {
  isSmashing = false;
  if (!outcome.killRunner) {
    if (currentRunnerPhysics) currentRunnerPhysics->UnlockVelocity();
    if (InputManager* input = InputManager::Instance()) input->VelocityLocked = false;
  }
  PauseAllRunnerPhysicsLogic(false);
  // deathBlock may still be left from an earlier death; the figure's pointer, cleared at each
  // impact, is what ties this step to the current smash.
  if (deathAnimationInstance && deathBlock) {
    deathAnimationInstance->GetTransform().SetPosition(deathBlock->GetCenterPoint() +
                                                       deathAnimationInstance->offset);
    deathAnimationInstance->SetAnimation(deathBlock->GetSurfaceType());
  }
  if (BlockManager* terrain = BlockManager::Instance()) terrain->ReturnToNormal();
  co_await WaitSeconds{GlobalSettings::returnDuration};
}

Routine GameManager::SmashResolve(SmashOutcome& /*outcome*/) {
  // Cleared before Revive() may be called and read soon after it. Revive() is not awaited, so its
  // answer must be in place when it returns.
  didRevive = false;
  ObjectPool* pool = ObjectPool::Instance();
  const auto returnDeathAnimation = [this, pool] {
    if (pool && deathAnimationInstance) pool->AddObjectToPool(&deathAnimationInstance->Object());
    deathAnimationInstance = nullptr;
  };
  // Covers both a survivor and a crush with hearts left; only the latter can have a figure to show
  // for kDeathLinger and hand back.
  if (lives > 0) {
    if (deathAnimationInstance) {
      co_await WaitSeconds{kDeathLinger};
      returnDeathAnimation();
    }
    co_return;
  }
  if (!didReviveThisRun) {
    lastRunLoseDist = endPos.x - startPos.x;
    lastRunLoseTime = Now() - startGameTime;
    Revive();
  }
  if (deathAnimationInstance) {
    if (!didRevive) co_await WaitSeconds{kDeathLinger};
    returnDeathAnimation();
  }
  // SmashRevive sets didReviveThisRun, so the next time the hearts run out in the same run ends
  // the game.
  if (didRevive && !didReviveThisRun) {
    co_await SmashRevive();
  } else {
    if (CameraLogic* camera = CameraLogic::Instance()) camera->BrightenBG(0.0f);
    EndGame();
  }
}

Routine GameManager::SmashRevive() {
  SpawnEffect(&VFXManager::VFX_Revive, deathPos + Vec3{0.0f, 0.0f, 5.0f});
  co_await WaitSeconds{kReviveEffectLead};
  if (CameraLogic* camera = CameraLogic::Instance()) camera->BrightenBG(kReviveBrightenDelay);
  lives = MaxHeartCount();
  PlaySound(SoundManager::Effect::Revive);
  if (UIHeartDisplay* hearts = UIHeartDisplay::Instance()) hearts->UpdateHearts(lives);
  ReviveRunner();
  co_await NextFrame{};
  PauseAllRunnerPhysicsLogic(true);
  // The new runner stands still while its revive plays.
  if (RunnerAnimationLogic* revived = currentRunnerAnimation) {
    revived->Revive(deathBlock);
    co_await WaitSeconds{revived->reviveDuration};
    // The runner may have been replaced or removed during the wait, so only the one that began the
    // revive is resumed.
    if (currentRunnerAnimation == revived) revived->Resume();
  }
  PauseAllRunnerPhysicsLogic(false);
  if (currentRunnerPhysics) currentRunnerPhysics->UnlockVelocity();
  if (InputManager* input = InputManager::Instance()) input->VelocityLocked = false;
  didReviveThisRun = true;
  // Adds to the delay SmashCrush already gave: with CrushDelay 0 and a multiplier of 1 the next
  // smash comes no sooner than 6.5 + 2 + 2 = 10.5 s after this one began.
  lastSmashTime += float(CrushDelay()) + GlobalSettings::smashIntervalBuffer;
}

Routine GameManager::SmashResume(const SmashOutcome& outcome) {
  canSpawnRunner = true;
  if (outcome.killRunner && !didRevive) {
    co_await WaitUntil{[this] { return currentRunner && currentRunner->ActiveInHierarchy(); }};
    // After a death, the impact's lock went to the runner that died, so the new one has to be
    // locked in its own right.
    if (currentRunnerPhysics) currentRunnerPhysics->LockVelocity();
    co_await WaitSeconds{kRespawnLock};
    if (currentRunnerPhysics) currentRunnerPhysics->UnlockVelocity();
    if (InputManager* input = InputManager::Instance()) input->VelocityLocked = false;
  }
  if (CameraLogic* camera = CameraLogic::Instance()) camera->followRunner = true;
  // The block attachments glow through the extra waiting time the crush
  // powerups add: Jammed Up's after a death, Sticky Gears' after every smash.
  if (PowerupManager* powerups = PowerupManager::Instance()) {
    if (powerups->CrushDelay > 0 && outcome.killRunner && lives > 0)
      powerups->playAttached(PowerupManager::attachType::jammedup);
    if (powerups->CrushIntervalMultiplier > 1.0f && lives > 0)
      powerups->playAttached(PowerupManager::attachType::stickygears);
  }
  // Comes last: clearing it sooner would let the loop or a trigger start another smash inside this
  // one.
  isPerformingSmashRoutine = false;
}

}  // namespace quobble
