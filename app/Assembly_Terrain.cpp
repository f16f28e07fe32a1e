#include "app/SceneAssembly.h"
#include "core/GlobalSettings.h"
#include "platform/physics/PhysicsHost.h"
#include "platform/render/SpriteRenderer.h"
#include "terrain/BlockManager.h"
#include "terrain/KillMarkerLogic.h"

namespace quobble {
namespace {

// The physics world: floor and ceiling blocks never meet each other (both are
// static, and the ceiling passes through nothing when it comes down).
void AssemblePhysics(Scene& scene) {
  SceneObject& object = scene.CreateObject("Physics");
  auto* host = object.AddComponent<PhysicsHost>();
  host->world.SetLayersMeet(GlobalSettings::layer_ground, GlobalSettings::layer_ceiling, false);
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

}  // namespace

void AssembleTerrain(Scene& scene, const Options& /*options*/, RunSummary& summary) {
  AssemblePhysics(scene);
  AddKillMarkerTemplate(scene);

  SceneObject& object = scene.CreateObject("BlockManager");
  object.SetActive(false);
  auto* manager = object.AddComponent<BlockManager>();
  // The fixed main camera looks at y = 0: the floor surface 2 below the
  // centre leaves the corridor in the middle of the view.
  manager->firstPatternPosition = {0.0f, -2.0f, 0.0f};
  manager->ac_SmashCurve = AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.45f}, {1.0f, 1.0f}});
  manager->ac_ReturnCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  object.SetActive(true);

  summary.Add("patterns_loaded", [manager] { return manager->Library().size(); });
  summary.Add("patterns_spawned", [manager] { return manager->PatternsSpawned(); });
}

}  // namespace quobble
