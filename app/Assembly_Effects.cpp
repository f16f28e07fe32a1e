#include "app/SceneAssembly.h"
#include "camera_fx/GroundFollowerLogic_Trail.h"
#include "camera_fx/GroundFollowerLogic_Wave.h"
#include "camera_fx/ParticleLogic_Block.h"
#include "camera_fx/VFXManager.h"
#include "camera_fx/VFX_AutoDestroy.h"
#include "camera_fx/VFX_PhysicalParticle.h"
#include "camera_fx/VFX_PhysicalParticleEmitter.h"
#include "camera_fx/VFX_PhysicalParticleEmitter_Runner.h"
#include "camera_fx/VFX_ScreenFlash.h"
#include "camera_fx/VFX_Wave.h"
#include "core/GlobalSettings.h"
#include "platform/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace quobble {
namespace {

// The palette of content/Art/palette.json.
constexpr Color Rgb(unsigned hex, float alpha = 1.0f) {
  return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f,
          float(hex & 0xff) / 255.0f, alpha};
}
constexpr Color kInk = Rgb(0x2b2d42);
constexpr Color kSlate = Rgb(0x3d405b);
constexpr Color kDusk = Rgb(0x5a5d83);
constexpr Color kDuskLight = Rgb(0x6b6e96);
constexpr Color kMist = Rgb(0xbfc3d6);
constexpr Color kCoral = Rgb(0xe07a5f);
constexpr Color kCoralDark = Rgb(0xb85a42);
constexpr Color kSand = Rgb(0xf2cc8f);
constexpr Color kSage = Rgb(0x81b29a);
constexpr Color kPaper = Rgb(0xffffff);

constexpr int kEffectOrder = 8;              // over terrain and markers, under labels
constexpr float kFront = -1.0f;              // z of effects in front of the blocks
constexpr float kUp = 0.0f, kDown = 180.0f;  // template rotations, degrees

Gradient Fade(Color from, Color to, float hold = 0.6f) {
  return Gradient({{0.0f, from}, {1.0f, to}}, {{0.0f, 1.0f}, {hold, 1.0f}, {1.0f, 0.0f}});
}

// Particle-system settings of one burst-shaped effect.
struct BurstLook {
  int count = 20;
  float lifeMin = 0.4f, lifeMax = 0.8f;
  float speedMin = 1.0f, speedMax = 3.0f;
  float sizeMin = 0.1f, sizeMax = 0.2f;
  float cone = 180.0f;
  float radius = 0.1f;
  float spin = 0.0f;
  Vec2 gravity{0.0f, 0.0f};
  Gradient color;
  AnimationCurve size = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.4f);
  const char* sprite = "dot";
};

ParticleSystem& AddBurst(SceneObject& root, const BurstLook& look) {
  auto* ps = root.AddComponent<ParticleSystem>();
  ps->duration = look.lifeMax + 0.1f;
  ps->bursts = {{0.0f, look.count}};
  ps->maxParticles = look.count;  // one burst per play: its particles are all there will be
  ps->startLifetimeMin = look.lifeMin;
  ps->startLifetimeMax = look.lifeMax;
  ps->startSpeedMin = look.speedMin;
  ps->startSpeedMax = look.speedMax;
  ps->startSizeMin = look.sizeMin;
  ps->startSizeMax = look.sizeMax;
  ps->coneAngle = look.cone;
  ps->spawnRadius = look.radius;
  ps->angularSpeedMax = look.spin;
  ps->gravity = look.gravity;
  ps->colorOverLifetime = look.color;
  ps->sizeOverLifetime = look.size;
  ps->sprite = look.sprite;
  ps->sortingOrder = kEffectOrder;
  return *ps;
}

// A template of one or more bursts that returns itself to the pool when the
// first one has played out.
const ObjectTemplate& AddBurstTemplate(Scene& scene, const char* name, std::vector<BurstLook> looks,
                                       float rotation = kUp) {
  return scene.AddTemplate(ObjectTemplate(
      name,
      [looks](SceneObject& root) {
        for (std::size_t i = 0; i < looks.size(); ++i) {
          SceneObject& part =
              i == 0 ? root : root.GetScene().CreateObject("Burst", &root.transform);
          AddBurst(part, looks[i]);
        }
        root.AddComponent<VFX_AutoDestroy>();
      },
      rotation));
}

// A piece of debris: a small dynamic box of mass 1 that bounces on the
// terrain, in one of three stone pictures.
const ObjectTemplate& AddDebrisTemplate(Scene& scene) {
  return scene.AddTemplate(ObjectTemplate("VFX_Debris", [](SceneObject& root) {
    constexpr float kSide = 0.16f;  // world units
    root.layer = GlobalSettings::layer_particle;
    auto* sprite = root.AddComponent<SpriteRenderer>();
    sprite->sprite = "vfx_debris_a";
    sprite->size = {kSide * 1.3f, kSide * 1.3f};
    sprite->sortingOrder = kEffectOrder;
    auto* body = root.AddComponent<Collider>();
    body->shape = ColliderShape::Box;
    body->size = {kSide, kSide};
    body->bodyKind = BodyKind::Dynamic;
    body->density = 1.0f / (kSide * kSide);
    root.AddComponent<VFX_PhysicalParticle>();
  }));
}

// Where the ceiling lands on a crush column: a heavy puff of dust rolling out
// along the floor both ways, a flash of grit, and a few stones thrown up.
const ObjectTemplate& AddImpactTemplate(Scene& scene, const ObjectTemplate& debris) {
  BurstLook dust;
  dust.count = 9;
  dust.lifeMin = 0.5f;
  dust.lifeMax = 0.9f;
  dust.speedMin = 1.5f;
  dust.speedMax = 4.0f;
  dust.sizeMin = 0.3f;
  dust.sizeMax = 0.6f;
  dust.cone = 55.0f;  // sideways and a little up: the up direction is turned to each side below
  dust.radius = 0.3f;
  dust.gravity = {0.0f, 1.0f};
  dust.color = Fade(kMist, kDuskLight, 0.3f);
  dust.size = AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.4f);
  dust.sprite = "vfx_puff";
  BurstLook grit;
  grit.count = 16;
  grit.lifeMin = 0.25f;
  grit.lifeMax = 0.5f;
  grit.speedMin = 3.0f;
  grit.speedMax = 6.0f;
  grit.sizeMin = 0.06f;
  grit.sizeMax = 0.12f;
  grit.cone = 70.0f;
  grit.gravity = {0.0f, -12.0f};
  grit.color = Fade(kPaper, kDusk);
  const ObjectTemplate* stones = &debris;
  return scene.AddTemplate(ObjectTemplate("VFX_Impact", [dust, grit, stones](SceneObject& root) {
    for (float side : {-90.0f, 90.0f}) {
      SceneObject& puff = root.GetScene().CreateObject("Dust", &root.transform);
      puff.transform.SetLocalRotation(side);
      puff.transform.SetLocalPosition({0.0f, 0.3f, kFront});
      AddBurst(puff, dust);
    }
    AddBurst(root, grit).duration = dust.lifeMax + 0.1f;  // the timed removal waits for the dust
    auto* emitter = root.AddComponent<VFX_PhysicalParticleEmitter>();
    emitter->vfxTemplate = stones;
    emitter->spawnCount = 3;
    emitter->offset = {0.0f, 0.35f, 0.0f};
    emitter->spriteList = {"vfx_debris_a", "vfx_debris_b", "vfx_debris_c"};
    emitter->lifetimeMin = 4.0f;
    emitter->lifetimeMax = 6.0f;
    emitter->sizeMin = 0.7f;
    emitter->sizeMax = 1.3f;
    emitter->forceMin = 2.5f;
    emitter->forceMax = 4.5f;
    emitter->torqueMin = -0.03f;
    emitter->torqueMax = 0.03f;
    emitter->angle = 100.0f;
    emitter->direction = 90.0f;
    emitter->emitOnEnable = true;
    root.AddComponent<VFX_AutoDestroy>();
  }));
}

// Dust of a ceiling column while the ceiling trembles: grit trickling from
// the underside, more the harder the block shakes.
const ObjectTemplate& AddShakeDustTemplate(Scene& scene) {
  return scene.AddTemplate(ObjectTemplate(
      "VFX_ShakeDust",
      [](SceneObject& root) {
        auto* ps = root.AddComponent<ParticleSystem>();
        ps->looping = true;
        ps->duration = 1.0f;
        ps->maxParticles = 40;
        ps->startLifetimeMin = 0.7f;
        ps->startLifetimeMax = 1.2f;
        ps->startSpeedMin = 0.3f;
        ps->startSpeedMax = 1.2f;
        ps->startSizeMin = 0.09f;
        ps->startSizeMax = 0.2f;
        ps->coneAngle = 15.0f;
        ps->spawnRadius = 0.55f;
        ps->angularSpeedMax = 90.0f;
        ps->gravity = {0.0f, -5.0f};
        ps->colorOverLifetime = Fade(kDusk, kDuskLight, 0.7f);
        ps->sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.6f);
        ps->sprite = "vfx_puff";
        ps->sortingOrder = kEffectOrder;
        root.AddComponent<ParticleLogic_Block>()->rateOverDistance = 36.0f;
      },
      kDown));
}

BurstLook Sparkle(Color a, Color b, int count, float speed) {
  BurstLook look;
  look.count = count;
  look.lifeMin = 0.4f;
  look.lifeMax = 0.8f;
  look.speedMin = speed * 0.5f;
  look.speedMax = speed;
  look.sizeMin = 0.12f;
  look.sizeMax = 0.25f;
  look.spin = 240.0f;
  look.color = Fade(a, b);
  look.sprite = "vfx_star";
  return look;
}

BurstLook Ring(Color c, float size, float life) {
  BurstLook look;
  look.count = 1;
  look.lifeMin = look.lifeMax = life;
  look.speedMin = look.speedMax = 0.0f;
  look.sizeMin = look.sizeMax = size;
  look.radius = 0.0f;
  look.color = Fade(c, c, 0.2f);
  look.size = AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
  look.sprite = "vfx_ring";
  return look;
}

BurstLook Confetti() {
  BurstLook look;
  look.count = 36;
  look.lifeMin = 1.2f;
  look.lifeMax = 2.0f;
  look.speedMin = 5.0f;
  look.speedMax = 9.0f;
  look.sizeMin = 0.12f;
  look.sizeMax = 0.2f;
  look.cone = 25.0f;
  look.spin = 720.0f;
  look.gravity = {0.0f, -7.0f};
  look.color = Gradient({{0.0f, kCoral}, {0.33f, kSand}, {0.66f, kSage}, {1.0f, kDusk}},
                        {{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}});
  look.size = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  look.sprite = "vfx_confetti";
  return look;
}

BurstLook Firework(Color c) {
  BurstLook look = Sparkle(kPaper, c, 28, 4.0f);
  look.lifeMin = 0.6f;
  look.lifeMax = 1.1f;
  look.sizeMin = 0.1f;
  look.sizeMax = 0.18f;
  look.gravity = {0.0f, -2.5f};
  look.radius = 0.05f;
  return look;
}

// The runner's foot debris: one or two small stones kicked up at each step,
// thrown harder and further forward the faster the runner goes; they bounce a
// moment and are gone.
void AddFootDebrisTemplate(Scene& scene, const ObjectTemplate& debris) {
  const ObjectTemplate* stones = &debris;
  scene.AddTemplate(ObjectTemplate("VFX_FootDebris", [stones](SceneObject& root) {
    auto* emitter = root.AddComponent<VFX_PhysicalParticleEmitter_Runner>();
    emitter->vfxTemplate = stones;
    emitter->spawnCount = 1;
    emitter->offset = {0.0f, 0.08f, 0.0f};
    emitter->spriteList = {"vfx_debris_a", "vfx_debris_b", "vfx_debris_c"};
    emitter->lifetimeMin = 1.0f;
    emitter->lifetimeMax = 1.5f;
    emitter->sizeMin = 0.3f;
    emitter->sizeMax = 0.55f;
    emitter->forceMin = 0.6f;
    emitter->forceMax = 1.2f;
    emitter->torqueMin = -0.01f;
    emitter->torqueMax = 0.01f;
  }));
}

// A ground strip of `color` rising out of the floor and sinking back.
const ObjectTemplate& AddStripTemplate(Scene& scene, const char* name, Color color) {
  return scene.AddTemplate(ObjectTemplate(name, [color](SceneObject& root) {
    SceneObject& strip = root.GetScene().CreateObject("Strip", &root.transform);
    auto* sprite = strip.AddComponent<SpriteRenderer>();
    sprite->sprite = "white";
    sprite->color = color;
    sprite->sortingOrder = kEffectOrder;
    auto* wave = root.AddComponent<VFX_Wave>();
    wave->spriteRef = &strip.transform;
    wave->animationCurve = AnimationCurve({{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 0.0f}});
  }));
}

// The trigger area of an effect that runs along the floor: a thin column under
// its point, so it meets the floor block it is on and the next one, never the
// ceiling.
void AddFloorSensor(SceneObject& root) {
  auto* area = root.AddComponent<Collider>();
  area->shape = ColliderShape::Box;
  area->size = {0.1f, 1.2f};  // world units
  area->offset = {0.0f, -0.65f};
  area->isTrigger = true;
  area->bodyKind = BodyKind::Moved;
}

// A dancing step: where the foot lands, a ring and sparks, and a ripple that
// runs on along the floor ahead of it, lighting up strips of the ground as it
// goes and fading out over 0.7 s; it follows slopes and stops at a step
// between two flat blocks.
void AddStepRippleTemplate(Scene& scene, const ObjectTemplate& strip) {
  BurstLook ring = Ring(kSand, 0.9f, 0.35f);
  BurstLook sparks = Sparkle(kSand, kCoral, 6, 1.5f);
  sparks.cone = 80.0f;
  sparks.gravity = {0.0f, -4.0f};
  const ObjectTemplate* strips = &strip;
  scene.AddTemplate(ObjectTemplate("VFX_StepRipple", [ring, sparks, strips](SceneObject& root) {
    root.layer = GlobalSettings::layer_particle;
    AddBurst(root, ring);  // particles live in the world: they stay where the foot landed
    SceneObject& spark = root.GetScene().CreateObject("Sparks", &root.transform);
    AddBurst(spark, sparks);
    AddFloorSensor(root);
    auto* ripple = root.AddComponent<GroundFollowerLogic_Wave>();
    ripple->vfx_wave = strips;
    ripple->direction = 1.0f;
    ripple->lifetime = 0.7f;
    ripple->waveIntensity = 0.14f;  // world units at the foot
    ripple->waveDuration = 0.45f;
    ripple->speedOverTimeCurve = AnimationCurve::Linear(0.0f, 1.6f, 1.0f, 0.6f);
  }));
}

// A light streak at each step: a line drawn along the floor from where the foot
// lands, shooting ahead of the runner and slowing over 0.5 s, that hops
// cleanly over steps (along the old block to its end, then up or down the
// seam).
void AddStepStreakTemplate(Scene& scene, Color color) {
  scene.AddTemplate(ObjectTemplate("VFX_StepStreak", [color](SceneObject& root) {
    root.layer = GlobalSettings::layer_particle;
    auto* line = root.AddComponent<TrailRenderer>();
    line->time = 0.35f;  // s: how long the line stays behind the streak's head
    line->startWidth = 0.1f;
    line->endWidth = 0.0f;
    line->minVertexDistance = 0.04f;
    line->colorGradient = Gradient::Between(color, {color.r, color.g, color.b, 0.0f});
    line->sortingOrder = kEffectOrder;
    AddFloorSensor(root);
    auto* streak = root.AddComponent<GroundFollowerLogic_Trail>();
    streak->velocity = 12.0f;  // units / s at the foot: well ahead of a sprinting runner
    streak->lifetime = 0.5f;
    streak->direction = 1.0f;
    streak->speedOverTimeCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.3f);
  }));
}

void AddEffectTemplates(Scene& scene, VFXManager& vfx) {
  vfx.VFX_Death = &AddBurstTemplate(scene, "VFX_Death",
                                    {Sparkle(kCoral, kCoralDark, 24, 5.0f),
                                     Ring(kCoral, 2.2f, 0.35f), Sparkle(kInk, kSlate, 10, 3.5f)});
  vfx.VFX_Revive = &AddBurstTemplate(
      scene, "VFX_Revive",
      {Sparkle(kSand, kPaper, 30, 3.0f), Ring(kSand, 3.0f, 0.6f), Ring(kPaper, 1.8f, 0.45f)});
  vfx.VFX_Pose = &AddBurstTemplate(scene, "VFX_Pose", {Sparkle(kSage, kPaper, 10, 2.0f)});
  vfx.VFX_CollectSkin = &AddBurstTemplate(
      scene, "VFX_CollectSkin", {Sparkle(kSand, kCoral, 24, 3.5f), Ring(kSand, 2.0f, 0.4f)});
  vfx.VFX_CollectMedal =
      &AddBurstTemplate(scene, "VFX_CollectMedal", {Sparkle(kSand, kPaper, 12, 2.5f)});
  BurstLook swap = Sparkle(kPaper, kMist, 20, 2.0f);
  swap.sprite = "vfx_puff";
  swap.sizeMin = 0.3f;
  swap.sizeMax = 0.5f;
  vfx.VFX_SkinSwap = &AddBurstTemplate(scene, "VFX_SkinSwap", {swap, Ring(kPaper, 2.0f, 0.3f)});
  vfx.VFX_ConfettiCannon = &AddBurstTemplate(scene, "VFX_ConfettiCannon", {Confetti()});
  vfx.VFX_FireworkList = {
      &AddBurstTemplate(scene, "VFX_Firework_Coral", {Firework(kCoral), Ring(kCoral, 1.6f, 0.3f)}),
      &AddBurstTemplate(scene, "VFX_Firework_Sand", {Firework(kSand), Ring(kSand, 1.6f, 0.3f)}),
      &AddBurstTemplate(scene, "VFX_Firework_Sage", {Firework(kSage), Ring(kSage, 1.6f, 0.3f)})};
}

// The flash over the view when the ceiling lands.
void AddScreenFlash(Scene& scene) {
  SceneObject& object = scene.CreateObject("ScreenFlash");
  auto* sprite = object.AddComponent<SpriteRenderer>();
  sprite->sprite = "white";
  sprite->sortingOrder = 100;
  object.AddComponent<VFX_ScreenFlash>();
}

}  // namespace

void AssembleEffects(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  SceneObject& object = scene.CreateObject("VFXManager");
  auto* vfx = object.AddComponent<VFXManager>();
  AddEffectTemplates(scene, *vfx);
  const ObjectTemplate& debris = AddDebrisTemplate(scene);
  vfx->VFX_Impact = &AddImpactTemplate(scene, debris);
  AddFootDebrisTemplate(scene, debris);
  AddShakeDustTemplate(scene);
  AddStripTemplate(scene, "VFX_Wave", kSage);  // the trails that draw waves along the floor
  AddStepRippleTemplate(scene, AddStripTemplate(scene, "VFX_WaveStep", kSand));
  AddStepStreakTemplate(scene, {0.271f, 0.941f, 0.875f, 1.0f});  // the light cycle's cyan
  AddScreenFlash(scene);
}

}  // namespace quobble
