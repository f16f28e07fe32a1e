#include "app/RunMonitor.h"
#include "app/SceneAssembly.h"
#include "camera_fx/ParticleLogic_Foot.h"
#include "camera_fx/ParticleLogic_Step.h"
#include "camera_fx/VFX_WaveDistanceEmitter.h"
#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "platform/anim/BoneFollower.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/anim/SkeletonGhost.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsHost.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "runner/RunnerAnimationLogic.h"
#include "runner/RunnerDeathAnimationLogic.h"
#include "runner/RunnerPhysicsLogic.h"
#include "runner/RunnerSpaceLogic.h"
#include "runner/RunnerSpaceTriggerLogic.h"
#include "terrain/RunnerMarker.h"

namespace quobble {
namespace {

using SkeletonPtr = std::shared_ptr<const SkeletonData>;

constexpr const char* kRunnerSkeletonPath = "Skeletons/runner.json";
constexpr int kRunnerSortingOrder = 10;
constexpr float kRevive = 1.2f;  // s, scaled: the revive animation at 2/3 speed
constexpr float kSwap = 0.6f;    // s, scaled: the skin change at 2/3 speed

// Run loops by surface and speed class; the fast loops stride a little longer
// than the playback speed alone would make them.
std::vector<LoopAnimation> AuthoredLoops() {
  const std::pair<SurfaceType, const char*> surfaces[] = {{SurfaceType::flat, "flat"},
                                                          {SurfaceType::halfUp, "halfUp"},
                                                          {SurfaceType::fullUp, "fullUp"},
                                                          {SurfaceType::halfDown, "halfDown"},
                                                          {SurfaceType::fullDown, "fullDown"}};
  const std::tuple<SpeedType, const char*, float> speeds[] = {{SpeedType::slow, "slow", 1.0f},
                                                              {SpeedType::normal, "normal", 1.0f},
                                                              {SpeedType::fast, "fast", 0.85f}};
  std::vector<LoopAnimation> loops;
  for (const auto& [surface, surfaceName] : surfaces)
    for (const auto& [speed, speedName, multiplier] : speeds)
      loops.push_back(
          {surface, speed, std::string("run_") + surfaceName + "_" + speedName, multiplier});
  return loops;
}

// One animation per seam that changes the ground; a surface that simply goes
// on (flat to flat, a slope into the same slope) keeps its run loop.
std::vector<TransitionAnimation> AuthoredTransitions() {
  std::vector<TransitionAnimation> seams;
  for (int t = 0; t < kTransitionTypeCount; ++t) {
    const std::string name = TransitionTypeName(transitionType(t));
    const bool continues =
        name == "flat_flat" || name.substr(0, name.find('_')) == name.substr(name.find('_') + 1);
    if (!continues) seams.push_back({transitionType(t), "seam_" + name, false});
  }
  return seams;
}

// Every smash pose of the skeleton: "pose_<surface>_<height>_<width>_<label>".
std::vector<PoseAnimation> AuthoredPoses(const SkeletonData& data) {
  std::vector<PoseAnimation> poses;
  for (const Animation& a : data.animations) {
    if (a.name.rfind("pose_", 0) != 0) continue;
    for (int s = 0; s < 5; ++s)
      for (int h = 0; h < 3; ++h)
        for (int w = 0; w < 3; ++w) {
          const std::string prefix = std::string("pose_") + SurfaceTypeName(SurfaceType(s)) + "_" +
                                     HeightTypeName(heightType(h)) + "_" +
                                     WidthTypeName(widthType(w)) + "_";
          if (a.name.rfind(prefix, 0) == 0)
            poses.emplace_back(a.name, SurfaceType(s), heightType(h), widthType(w));
        }
  }
  return poses;
}

SkeletonAnimation* AddSkeleton(SceneObject& root, const SkeletonPtr& data, float z) {
  SceneObject& figure = root.GetScene().CreateObject("Skeleton", &root.transform);
  figure.transform.SetLocalPosition({0.0f, 0.0f, z});
  auto* skeleton = figure.AddComponent<SkeletonAnimation>();
  skeleton->skeletonData = data;
  skeleton->initialSkin = "Base";
  skeleton->sortingOrder = kRunnerSortingOrder;
  skeleton->State().defaultMix = 0.08f;  // s
  return skeleton;
}

Transform* AddAnchor(SkeletonAnimation& skeleton, const char* name, const char* bone,
                     TrailRenderer** trail) {
  SceneObject& anchor = skeleton.GetScene().CreateObject(name, &skeleton.Object().transform);
  auto* follower = anchor.AddComponent<BoneFollower>();
  follower->skeleton = &skeleton;
  follower->boneName = bone;
  if (trail) {
    *trail = anchor.AddComponent<TrailRenderer>();
    (*trail)->sortingOrder = kRunnerSortingOrder - 1;
    (*trail)->SetEnabled(false);
  }
  return &anchor.transform;
}

// The records of the runner's animation logic, built once per scene and
// copied into every runner the pool makes.
struct RunnerAnimationRecords {
  std::vector<LoopAnimation> loops;
  std::vector<TransitionAnimation> seams;
  std::vector<PoseAnimation> poses;
  const ObjectTemplate* footDebris = nullptr;  // each foot's debris emitter
  const ObjectTemplate* waveStrip = nullptr;   // one strip of the ground wave
};

// A small grey puff at the foot, played at each of its steps.
void AddFootSmoke(SceneObject& foot, ParticleLogic_Foot& logic) {
  SceneObject& smoke = foot.GetScene().CreateObject("FootSmoke", &foot.transform);
  auto* ps = smoke.AddComponent<ParticleSystem>();
  ps->playOnEnable = false;
  ps->duration = 0.5f;
  ps->bursts = {{0.0f, 3}};
  ps->maxParticles = 8;
  ps->startLifetimeMin = 0.25f;
  ps->startLifetimeMax = 0.45f;
  ps->startSpeedMin = 0.2f;
  ps->startSpeedMax = 0.6f;
  ps->startSizeMin = 0.1f;
  ps->startSizeMax = 0.18f;
  ps->coneAngle = 120.0f;
  ps->spawnRadius = 0.05f;
  ps->gravity = {0.0f, 0.4f};
  ps->colorOverLifetime =
      Gradient({{0.0f, Color{0.749f, 0.765f, 0.839f, 1.0f}}}, {{0.0f, 0.7f}, {1.0f, 0.0f}});
  ps->sizeOverLifetime = AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.3f);
  ps->sprite = "vfx_puff";
  ps->sortingOrder = kRunnerSortingOrder - 1;
  logic.ps_footSmoke = ps;
}

// A foot of the runner: its debris and smoke at every one of its steps, and
// the step trails' footprint effect, off until such a trail switches it on.
ParticleLogic_Step* AddFootEffects(Transform& anchor, int step,
                                   const RunnerAnimationRecords& records) {
  SceneObject& foot = anchor.Owner();
  auto* debris = foot.AddComponent<ParticleLogic_Foot>();
  debris->emitterTemplate = records.footDebris;
  debris->myEvent = step;
  AddFootSmoke(foot, *debris);
  auto* print = foot.AddComponent<ParticleLogic_Step>();
  print->myEvent = step;
  print->SetEnabled(false);
  return print;
}

void AddAnimationLogic(SceneObject& root, SkeletonAnimation& skeleton,
                       const RunnerAnimationRecords& records) {
  auto* logic = root.AddComponent<RunnerAnimationLogic>();
  logic->loopAnimations = records.loops;
  logic->transitionAnimations = records.seams;
  logic->poseAnimations = records.poses;
  logic->reviveAnimation = "revive";
  logic->reviveDuration = kRevive;
  logic->swapAnimation = "swap";
  logic->swapDuration = kSwap;
  // After-images stay where they were made, so they live beside the skeleton
  // (drawn just behind it), not under it.
  SceneObject& ghostObject = root.GetScene().CreateObject("Ghost", &root.transform);
  ghostObject.transform.SetLocalPosition({0.0f, 0.0f, 0.02f});
  logic->ghost = ghostObject.AddComponent<SkeletonGhost>();
  logic->ghost->skeleton = &skeleton;
  logic->ghost->sortingOrder = kRunnerSortingOrder - 1;
  logic->ref_Head = AddAnchor(skeleton, "Head", "head", &logic->tr_Head);
  logic->ref_Torso = AddAnchor(skeleton, "Torso", "torso", &logic->tr_Torso);
  logic->ref_Hip = AddAnchor(skeleton, "Hip", "hip", nullptr);
  logic->ref_RLeg = AddAnchor(skeleton, "RLeg", "footB", &logic->tr_RLeg);
  logic->ref_RArm = AddAnchor(skeleton, "RArm", "forearmB", &logic->tr_RArm);
  logic->ref_LLeg = AddAnchor(skeleton, "LLeg", "footF", &logic->tr_LLeg);
  logic->ref_LArm = AddAnchor(skeleton, "LArm", "forearmF", &logic->tr_LArm);
  logic->pls_left = AddFootEffects(*logic->ref_LLeg, ParticleLogic_Step::leftStep, records);
  logic->pls_right = AddFootEffects(*logic->ref_RLeg, ParticleLogic_Step::rightStep, records);
  // The ground wave follows the runner's feet; a grid trail switches it on.
  logic->waveEmitter = root.AddComponent<VFX_WaveDistanceEmitter>();
  logic->waveEmitter->waveTemplate = records.waveStrip;
  logic->waveEmitter->SetEnabled(false);
}

// The runner: feet at its position. Its collider is a thin probe from its head
// far down, so that a runner spawned above the floor still meets
// each floor column it reaches; it meets floor blocks only.
void AddRunnerTemplate(Scene& scene, const SkeletonPtr& data) {
  const RunnerAnimationRecords records{AuthoredLoops(), AuthoredTransitions(), AuthoredPoses(*data),
                                       scene.FindTemplate("VFX_FootDebris"),
                                       scene.FindTemplate("VFX_Wave")};
  scene.AddTemplate(ObjectTemplate("Runner", [data, records](SceneObject& root) {
    root.layer = GlobalSettings::layer_runner;
    root.AddComponent<RunnerMarker>();
    auto* probe = root.AddComponent<Collider>();
    probe->shape = ColliderShape::Box;
    probe->bodyKind = BodyKind::Moved;
    probe->size = {0.1f, 11.0f};  // 1.5 above the feet (the runner's height) to 9.5 below
    probe->offset = {0.0f, -4.0f};
    root.AddComponent<RunnerPhysicsLogic>();
    // The skeleton stands on the runner's position, its feet on the ground;
    // the skin manager dresses it.
    SkeletonAnimation* skeleton = AddSkeleton(root, data, 0.01f);
    AddAnimationLogic(root, *skeleton, records);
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

// The death animation: one entry per surface type, standing on the death
// block's surface, wearing the dead runner's skin.
void AddDeathTemplate(Scene& scene, const SkeletonPtr& data) {
  scene.AddTemplate(ObjectTemplate("RunnerDeath", [data](SceneObject& root) {
    auto* death = root.AddComponent<RunnerDeathAnimationLogic>();
    death->offset = {0.0f, 0.0f, 0.0f};
    death->deathAnimations = {{"death_flat", SurfaceType::flat},
                              {"death_halfUp", SurfaceType::halfUp},
                              {"death_fullUp", SurfaceType::fullUp},
                              {"death_halfDown", SurfaceType::halfDown},
                              {"death_fullDown", SurfaceType::fullDown}};
    death->myAnimation = AddSkeleton(root, data, 0.0f);
  }));
}

}  // namespace

void AssembleRunner(Scene& scene, const Options& /*options*/, RunSummary& summary) {
  auto* asset = scene.CreateObject("RunnerSkeleton").AddComponent<SkeletonDataAsset>();
  asset->path = kRunnerSkeletonPath;
  asset->data = scene.skeletons.Get(scene.resources, asset->path);
  AddRunnerTemplate(scene, asset->data);
  AddRunnerSpaceTemplate(scene);
  AddDeathTemplate(scene, asset->data);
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
  summary.Add("smash_poses", [monitor] {
    nlohmann::ordered_json byWidth;
    for (widthType w : {widthType::full, widthType::quarterLeft, widthType::quarterRight})
      byWidth[WidthTypeName(w)] = monitor->Poses(w);
    return byWidth;
  });
  summary.Add("pose_effect_max_offset", [monitor] { return monitor->PoseEffectMaxOffset(); });
  summary.Add("distance_best", [director] {
    return director ? director->currentPlayerSave.stat_dist_farthest : 0.0f;
  });
}

}  // namespace quobble
