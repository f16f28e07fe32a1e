#include "terrain/SmashTrigger.h"

#include "camera_fx/VFXManager.h"
#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "platform/Scene.h"

namespace quobble {

void SmashTrigger::OnEnable() {
  didSmash = false;
  runnerInTrigger = false;
  GameManager::OnSmash.Subscribe(this, &SmashTrigger::OnSmash);
}

void SmashTrigger::OnDisable() { GameManager::OnSmash.Unsubscribe(this); }

void SmashTrigger::OnRunnerEnter() {
  runnerInTrigger = true;
  GameManager* gm = GameManager::Instance();
  if (gm) gm->SetInLandmark(true);
  if (!onStay && !didSmash) {
    didSmash = true;
    if (gm) gm->StartSmash(true);
  }
}

void SmashTrigger::Update() {
  if (!onStay || didSmash || !runnerInTrigger) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // While the runner waits inside, the smash clock runs eleven times as fast.
  constexpr float kWaitingClockRate = 10.0f;
  gm->DecreaseSmashInterval(GetTime().deltaTime * kWaitingClockRate);
  const GameState state = gm->CurrentGameState();
  if ((gm->CanSmash() || tutorial) &&
      (state == GameState::InGame || state == GameState::Tutorial)) {
    didSmash = true;
    gm->StartSmash(true);
  }
}

void SmashTrigger::OnRunnerExit() {
  runnerInTrigger = false;
  if (GameManager* gm = GameManager::Instance()) gm->SetInLandmark(false);
  didSmash = true;
}

void SmashTrigger::OnSmash() {
  if (!runnerInTrigger) return;
  didSmash = true;
  // The smash clock counts this smash as having started a shake and a close ago.
  constexpr float kCountedAgo = 2.0f + 0.25f;  // s: the warning shake and the close
  if (GameManager* gm = GameManager::Instance()) gm->SetSmashInterval(GetTime().time - kCountedAgo);
  if (landmark) Celebrate();
}

// Two confetti cannons either side of the trigger, 2 towards the viewer, and
// fireworks 0.4 s later.
void SmashTrigger::Celebrate() {
  VFXManager* vfx = VFXManager::Instance();
  ObjectPool* pool = ObjectPool::Instance();
  if (!vfx || !pool) return;
  const Vec3 front = GetTransform().Position() - Vec3{0.0f, 0.0f, 2.0f};
  if (const ObjectTemplate* cannon = vfx->VFX_ConfettiCannon)
    for (const float side : {-1.5f, 1.5f})
      pool->Spawn(cannon, front + Vec3{side, 0.0f, 0.0f}, cannon->Rotation(), nullptr);
  StartRoutine(Fireworks(0.4f));
}

Routine SmashTrigger::Fireworks(float delay) {
  co_await WaitSeconds{delay};
  constexpr int kFireworks = 5;
  constexpr float kInterval = 0.1f;  // s, scaled
  for (int i = 0; i < kFireworks; ++i) {
    VFXManager* vfx = VFXManager::Instance();
    ObjectPool* pool = ObjectPool::Instance();
    const ObjectTemplate* firework = vfx ? vfx->GetRandomFirework() : nullptr;
    if (firework && pool) {
      const Vec3 at =
          GetTransform().Position() - Vec3{0.0f, 0.0f, 2.0f} +
          Vec3{GetEffectsRandom().Range(-1.0f, 1.0f), float(GetEffectsRandom().Range(3, 6)), 0.0f};
      pool->Spawn(firework, at, firework->Rotation(), nullptr);
    }
    co_await WaitSeconds{kInterval};
  }
}

}  // namespace quobble
