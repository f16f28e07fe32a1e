#include "app/SceneAssembly.h"
#include "core/GlobalSettings.h"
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

// The track view starts where the main camera does, at its orthographic size.
void AssembleTrackView(Scene& scene) {
  auto* view = scene.CreateObject("TrackView").AddComponent<TrackView>();
  if (const Camera* camera = scene.FindFirst<Camera>()) {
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
  auto* manager = object.AddComponent<BlockManager>();
  // The fixed main camera looks at y = 0: the floor surface 2 below the
  // centre leaves the corridor in the middle of the view.
  manager->firstPatternPosition = {0.0f, -2.0f, 0.0f};
  manager->ac_SmashCurve = AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.45f}, {1.0f, 1.0f}});
  manager->ac_ReturnCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  manager->shakeParticleTemplate = scene.FindTemplate("VFX_ShakeDust");
  manager->randomSeed = options.seed;

  summary.Add("patterns_loaded", [manager] { return manager->PatternsLoaded(); });
  summary.Add("patterns_spawned", [manager] { return manager->PatternsSpawned(); });
}

}  // namespace quobble
