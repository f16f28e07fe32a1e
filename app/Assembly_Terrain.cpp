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
// often stands twice in the stretch of terrain around the view. A short one
// drawn again and again can stand there more often (the stretch is about 38
// columns); then the pool builds another instance, which plays exactly like a
// parked one.
void PreloadPatterns(const BlockManager& manager) {
  constexpr int kInstancesPerPattern = 2;
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool) return;
  for (const PatternData& data : manager.Library())
    if (const ObjectTemplate* recipe = manager.FindTemplate(data.name))
      for (int i = 0; i < kInstancesPerPattern; ++i) pool->Preload(recipe);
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
  PreloadPatterns(*manager);

  summary.Add("patterns_loaded", [manager] { return manager->Library().size(); });
  summary.Add("patterns_spawned", [manager] { return manager->PatternsSpawned(); });
}

}  // namespace quobble
