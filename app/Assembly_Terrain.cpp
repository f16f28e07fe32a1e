#include "app/SceneAssembly.h"
#include "core/GlobalSettings.h"
#include "core/ObjectPool.h"
#include "core/TrackView.h"
#include "platform/Camera.h"
#include "platform/physics/PhysicsHost.h"
#include "platform/render/SpriteRenderer.h"
#include "terrain/BlockManager.h"
#include "terrain/KillMarkerLogic.h"

namespace quobble {
namespace {

// The physics world: floor and ceiling blocks never meet each other (both are
// static, and the ceiling passes through nothing when it comes down); debris
// meets the terrain only.
void AssemblePhysics(Scene& scene) {
  SceneObject& object = scene.CreateObject("Physics");
  auto* host = object.AddComponent<PhysicsHost>();
  host->world.SetGravity({0.0f, -9.81f});
  host->world.SetLayersMeet(GlobalSettings::layer_ground, GlobalSettings::layer_ceiling, false);
  host->world.SetLayersMeet(GlobalSettings::layer_particle, GlobalSettings::layer_particle, false);
  host->world.SetLayersMeet(GlobalSettings::layer_particle, GlobalSettings::layer_runner, false);
}

// The crush-zone marker the powerup manager spawns on kill blocks.
void AddKillMarkerTemplate(Scene& scene) {
  scene.AddTemplate(ObjectTemplate("KillMarker", [](SceneObject& root) {
    auto* sprite = root.AddComponent<SpriteRenderer>();
    sprite->sprite = "marker_crush";
    sprite->size = {1.0f, 1.0f};
    sprite->sortingOrder = 5;
    root.AddComponent<KillMarkerLogic>()->spriteRenderer = sprite;
  }));
}

// Parks idle instances of every pattern in the pool at start-up, so that the
// streaming reuses objects from the first run on instead of building blocks,
// meshes and colliders in the middle of play. Two of each: the same pattern
// often stands twice in the stretch of terrain kept around the view (up to
// about 45 columns). A short one drawn again and again can stand there as
// often as it fits (a 13-column one stood there four times), and short ones
// are cheap, so they get that many. The one-off patterns (start, tutorial,
// way back to the menu, after-run, landmarks 100 m apart) never stand there
// twice: one each. A pattern needed once more than that is built then, and
// plays exactly like a parked one.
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

// Each copy is a piece of the scene's deferred work: the menu's first frame
// needs none of them.
void PreloadPatterns(Scene& scene, const BlockManager& manager) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool) return;
  for (const PatternData& data : manager.Library())
    if (const ObjectTemplate* recipe = manager.FindTemplate(data.name))
      for (int i = 0; i < ParkedCopies(data); ++i)
        scene.deferred.Add([pool, recipe] { pool->Preload(recipe); });
}

// The track view starts where the main camera does, at its orthographic size.
void AssembleTrackView(Scene& scene) {
  auto* view = scene.CreateObject("TrackView").AddComponent<TrackView>();
  if (const Camera* camera = Camera::Main(scene)) {
    view->halfHeight = camera->orthographicSize;
    view->centre = camera->GetTransform().Position();
  }
}

}  // namespace

void AssembleTerrain(Scene& scene, const Options& options, RunSummary& summary) {
  AssemblePhysics(scene);
  AssembleTrackView(scene);
  AddKillMarkerTemplate(scene);

  SceneObject& object = scene.CreateObject("BlockManager");
  object.SetActive(false);
  auto* manager = object.AddComponent<BlockManager>();
  // The fixed main camera looks at y = 0: the floor surface 2 below the
  // centre leaves the corridor in the middle of the view.
  manager->firstPatternPosition = {0.0f, -2.0f, 0.0f};
  manager->ac_SmashCurve = AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.45f}, {1.0f, 1.0f}});
  manager->ac_ReturnCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  manager->shakeParticleTemplate = scene.FindTemplate("VFX_ShakeDust");
  manager->randomSeed = options.seed;
  object.SetActive(true);
  PreloadPatterns(scene, *manager);

  summary.Add("patterns_loaded", [manager] { return manager->Library().size(); });
  summary.Add("patterns_spawned", [manager] { return manager->PatternsSpawned(); });
}

}  // namespace quobble
