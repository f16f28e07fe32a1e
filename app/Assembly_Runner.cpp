#include "app/RunMonitor.h"
#include "app/SceneAssembly.h"
#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsHost.h"
#include "platform/render/SpriteRenderer.h"
#include "runner/RunnerDeathAnimationLogic.h"
#include "runner/RunnerPhysicsLogic.h"
#include "runner/RunnerSpaceLogic.h"
#include "runner/RunnerSpaceTriggerLogic.h"
#include "terrain/RunnerMarker.h"

namespace quobble {
namespace {

// The runner: feet at its position. Its collider is a thin probe from its head
// far down, so that a runner spawned above the floor still meets
// each floor column it reaches; it meets floor blocks only.
void AddRunnerTemplate(Scene& scene) {
  scene.AddTemplate(ObjectTemplate("Runner", [](SceneObject& root) {
    root.layer = GlobalSettings::layer_runner;
    root.AddComponent<RunnerMarker>();
    auto* probe = root.AddComponent<Collider>();
    probe->shape = ColliderShape::Box;
    probe->bodyKind = BodyKind::Moved;
    probe->size = {0.1f, 11.0f};  // 1.5 above the feet (the runner's height) to 9.5 below
    probe->offset = {0.0f, -4.0f};
    root.AddComponent<RunnerPhysicsLogic>();
    // The figure stands on the runner's position, its feet on the ground.
    SceneObject& figure = root.GetScene().CreateObject("Figure", &root.transform);
    // Skin pictures are 64 x 104 units: 0.6 wide, with room above the head
    // for headgear; the skin manager dresses the figure.
    figure.transform.SetLocalPosition({0.0f, 0.4333f, 0.0f});
    auto* sprite = figure.AddComponent<SpriteRenderer>();
    sprite->sprite = "skin_base";
    sprite->size = {0.6f, 0.8667f};
    sprite->sortingOrder = 10;
  }));
}

// One area of the free-space sensor: a box `size` big whose centre sits
// `offset` from the surface end of the runner's block on its side (x outward).
RunnerSpaceTriggerLogic* AddArea(SceneObject& root, const char* name, Vec2 offset, Vec2 size,
                                 bool ground, bool left, RunnerSpaceLogic* owner) {
  SceneObject& area = root.GetScene().CreateObject(name, &root.transform);
  area.layer = GlobalSettings::layer_runnerSpace;
  auto* box = area.AddComponent<Collider>();
  box->shape = ColliderShape::Box;
  box->bodyKind = BodyKind::Moved;
  box->size = size;
  auto* trigger = area.AddComponent<RunnerSpaceTriggerLogic>();
  trigger->isGroundCheck = ground;
  trigger->isLeftCheck = left;
  trigger->myRSL = owner;
  trigger->surfaceOffset = offset;
  return trigger;
}

// The free-space sensor sits on the runner's block; its four areas look at the
// near quarter of the neighbouring columns, measured from the block's surface
// ends. A neighbour's surface that continues the block's climbs or falls up to
// 0.225 over that stretch (a full slope), so the ground box lies 0.3 to 0.45
// below the end's height (inside such a floor, clear of a half step down) and
// the air box 0.3 to 0.45 above it (clear of such a floor; a half step up or a
// lowered ceiling reaches into it).
void AddRunnerSpaceTemplate(Scene& scene) {
  scene.AddTemplate(ObjectTemplate("RunnerSpace", [](SceneObject& root) {
    root.layer = GlobalSettings::layer_runnerSpace;
    auto* space = root.AddComponent<RunnerSpaceLogic>();
    constexpr float kInto = 0.125f;   // from the block's end to the neighbour quarter's middle
    const Vec2 size{0.2f, 0.15f};     // a quarter of a block wide, less its edges
    constexpr float kDepth = 0.375f;  // centre below (ground) or above (air) the end
    space->Air1Q = AddArea(root, "Air1Q", {kInto, kDepth}, size, false, true, space);
    space->Air4Q = AddArea(root, "Air4Q", {kInto, kDepth}, size, false, false, space);
    space->Ground1Q = AddArea(root, "Ground1Q", {kInto, -kDepth}, size, true, true, space);
    space->Ground4Q = AddArea(root, "Ground4Q", {kInto, -kDepth}, size, true, false, space);
  }));
}

// The death animation: one entry per surface type, standing a little above
// the death block's surface.
void AddDeathTemplate(Scene& scene) {
  scene.AddTemplate(ObjectTemplate("RunnerDeath", [](SceneObject& root) {
    auto* death = root.AddComponent<RunnerDeathAnimationLogic>();
    death->offset = {0.0f, 0.1f, 0.0f};
    death->deathAnimations = {{"death_flat", SurfaceType::flat},
                              {"death_halfUp", SurfaceType::halfUp},
                              {"death_fullUp", SurfaceType::fullUp},
                              {"death_halfDown", SurfaceType::halfDown},
                              {"death_fullDown", SurfaceType::fullDown}};
    SceneObject& figure = root.GetScene().CreateObject("Figure", &root.transform);
    figure.transform.SetLocalPosition({0.0f, 0.125f, 0.0f});
    auto* sprite = figure.AddComponent<SpriteRenderer>();
    sprite->sprite = "runner";
    sprite->size = {0.8f, 0.25f};
    sprite->color = {0.9f, 0.3f, 0.3f, 1.0f};
    sprite->sortingOrder = 10;
  }));
}

}  // namespace

void AssembleRunner(Scene& scene, const Options& /*options*/, RunSummary& summary) {
  AddRunnerTemplate(scene);
  AddRunnerSpaceTemplate(scene);
  AddDeathTemplate(scene);
  if (PhysicsHost* physics = scene.FindFirst<PhysicsHost>()) {
    physics->world.SetLayersMeet(GlobalSettings::layer_runner, GlobalSettings::layer_ceiling,
                                 false);
    physics->world.SetLayersMeet(GlobalSettings::layer_runner, GlobalSettings::layer_runnerSpace,
                                 false);
    physics->world.SetLayersMeet(GlobalSettings::layer_runnerSpace,
                                 GlobalSettings::layer_runnerSpace, false);
  }

  GameManager* director = scene.FindFirst<GameManager>();
  if (director) {
    director->RunnerTemplate = scene.FindTemplate("Runner");
    director->RunnerSpaceTemplate = scene.FindTemplate("RunnerSpace");
    director->DeathTemplate = scene.FindTemplate("RunnerDeath");
    director->canSpawnRunner = true;
  }

  auto* monitor = scene.CreateObject("RunMonitor").AddComponent<RunMonitor>();
  summary.Add("runs_started", [monitor] { return monitor->RunsStarted(); });
  summary.Add("runs_finished", [monitor] { return monitor->RunsFinished(); });
  summary.Add("deaths", [monitor] { return monitor->Deaths(); });
  summary.Add("revives", [monitor] { return monitor->Revives(); });
  summary.Add("close_calls", [monitor] { return monitor->CloseCalls(); });
  summary.Add("avoids", [monitor] { return monitor->Avoids(); });
  summary.Add("distance_best", [director] {
    return director ? director->currentPlayerSave.stat_dist_farthest : 0.0f;
  });
}

}  // namespace quobble
