// Parks idle instances of what a run spawns now and then (the death figure,
// the skin pick-up and its badge, the floating texts, the crush powerups'
// ceiling attachments) in the pool at start-up,
// after every template exists, so that the first death or pick-up of a run
// reuses an object instead of building one in the middle of play. The routine
// frames those objects use are stocked too.

#include "app/SceneAssembly.h"
#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "platform/Scene.h"
#include "powerups/PowerupManager.h"
#include "ui/UIManager.h"

namespace quobble {

void AssemblePreloads(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool) return;
  // Each instance is a piece of the scene's deferred work: the menu's first
  // frame needs none of them.
  const auto preload = [pool, &scene](const ObjectTemplate* recipe, int count) {
    for (int i = 0; recipe && i < count; ++i)
      scene.deferred.Add([pool, recipe] { pool->Preload(recipe); });
  };
  if (const GameManager* director = GameManager::Instance()) {
    preload(director->DeathTemplate, 1);
    preload(director->SkinTemplate, 2);
  }
  if (const UIManager* ui = UIManager::Instance()) {
    preload(ui->NextSkinUnlockObject, 1);
    preload(ui->TextFollower, 2);
    preload(ui->TextOutline, 3);
  }
  // About half the ceiling blocks in the stretch around the view carry one
  // while a crush powerup is on: up to some 45 blocks.
  if (const PowerupManager* powerups = PowerupManager::Instance()) {
    constexpr int kAttachments = 32;
    preload(powerups->jammedUpTemplate, kAttachments);
    preload(powerups->stickyGearsTemplate, kAttachments);
  }
  // Parked effects have started their routines once: keep frames for a
  // celebration's worth of them at once (fireworks, debris, texts).
  constexpr std::size_t kRoutineFramesPerSize = 32;
  scene.routines.FramePool().KeepSpares(kRoutineFramesPerSize);
}

}  // namespace quobble
