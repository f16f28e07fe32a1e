// Parks idle instances of what play spawns in the pool at start-up, once the
// scene has come alive (every template exists and every manager is created),
// so that the first smashes, celebrations, deaths and pick-ups of a run reuse
// objects instead of building them in the middle of play. The routine frames
// those objects use are stocked too.

#include "app/SceneAssembly.h"
#include "camera_fx/VFXManager.h"
#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "platform/Scene.h"
#include "powerups/PowerupManager.h"
#include "terrain/BlockManager.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

// Each instance is a piece of the scene's deferred work: the menu's first
// frame needs none of them.
void Park(Scene& scene, ObjectPool& pool, const ObjectTemplate* recipe, int count) {
  for (int i = 0; recipe && i < count; ++i)
    scene.deferred.Add([&pool, recipe] { pool.Preload(recipe); });
}

// The effects, as many as play keeps alive at once.
void ParkEffects(Scene& scene, ObjectPool& pool) {
  const VFXManager* vfx = VFXManager::Instance();
  if (!vfx) return;
  Park(scene, pool, vfx->VFX_Impact, VFXManager::kMaxImpactColumns);
  Park(scene, pool, scene.FindTemplate("VFX_Debris"), 3 * VFXManager::kMaxImpactColumns * 2 + 8);
  // One dust per two ceiling blocks of every pattern on the track: long
  // patterns together keep up to about 60 alive.
  Park(scene, pool, scene.FindTemplate("VFX_ShakeDust"), 64);
  for (const ObjectTemplate* one :
       {vfx->VFX_Death, vfx->VFX_Revive, vfx->VFX_Pose, vfx->VFX_CollectSkin, vfx->VFX_SkinSwap})
    Park(scene, pool, one, 1);
  Park(scene, pool, vfx->VFX_CollectMedal,
       40);  // the post-game stretch collects medals in quick succession
  Park(scene, pool, vfx->VFX_ConfettiCannon, 2);
  for (const ObjectTemplate* firework : vfx->VFX_FireworkList) Park(scene, pool, firework, 5);
}

// Patterns: two of each, so that the streaming builds no blocks, meshes or
// colliders from the first run on: the same pattern often stands twice in the
// stretch of terrain kept around the view (up to about 45 columns). A short
// one drawn again and again can stand there as often as it fits (a 13-column
// one stood there four times), and short ones are cheap, so they get that
// many. The one-off patterns (start, tutorial, way back to the menu,
// after-run, landmarks 100 m apart) never stand there twice: one each. A
// pattern needed once more than that is built then, and plays exactly like a
// parked one.
int ParkedCopies(const PatternData& data) {
  constexpr int kStretchColumns = 45;
  constexpr int kShortPattern = 13;  // columns
  const int width = std::max(1, data.Width());
  const int repeats =
      width <= kShortPattern ? std::max(2, (kStretchColumns + width - 1) / width) : 2;
  const bool special = data.name.find(BlockManager::patternSpecial) != std::string::npos;
  const bool landmark = data.name.find(BlockManager::patternLandmark) != std::string::npos;
  return (special && data.name != BlockManager::pattern_menu) || landmark ? 1 : repeats;
}

// A piece of the deferred work after the library's own: the library is whole
// by then, and reading it whole here would hold the menu's first frame.
void ParkPatterns(Scene& scene, ObjectPool& pool) {
  scene.deferred.Add([&scene, &pool] {
    BlockManager* terrain = BlockManager::Instance();
    if (!terrain) return;
    for (const PatternData& data : terrain->Library())
      Park(scene, pool, terrain->FindTemplate(data.name), ParkedCopies(data));
  });
}

}  // namespace

void AssemblePreloads(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool) return;
  ParkEffects(scene, *pool);
  ParkPatterns(scene, *pool);
  // The death figure, the skin pick-up and its badge, the floating texts.
  if (const GameManager* director = GameManager::Instance()) {
    Park(scene, *pool, director->DeathTemplate, 1);
    Park(scene, *pool, director->SkinTemplate, 2);
  }
  if (const UIManager* ui = UIManager::Instance()) {
    Park(scene, *pool, ui->NextSkinUnlockObject, 1);
    Park(scene, *pool, ui->TextFollower, 2);
    Park(scene, *pool, ui->TextOutline, 3);
  }
  // The crush powerups' ceiling attachments: about half the ceiling blocks in
  // the stretch around the view carry one while such a powerup is on, up to
  // some 45 blocks.
  if (const PowerupManager* powerups = PowerupManager::Instance()) {
    constexpr int kAttachments = 32;
    Park(scene, *pool, powerups->jammedUpTemplate, kAttachments);
    Park(scene, *pool, powerups->stickyGearsTemplate, kAttachments);
  }
  // Parked effects have started their routines once: keep frames for a
  // celebration's worth of them at once (fireworks, debris, texts).
  constexpr std::size_t kRoutineFramesPerSize = 32;
  scene.routines.FramePool().KeepSpares(kRoutineFramesPerSize);
  // The routines of play have frames of 128 to 384 bytes (GCC; other
  // compilers lay them out a little differently): a few of every size up to
  // twice that, about 20 kB, so that the first of a kind in play allocates none.
  constexpr std::size_t kLargestPlayFrame = 768;  // bytes
  scene.routines.FramePool().KeepSizesUpTo(kLargestPlayFrame);
}

}  // namespace quobble
