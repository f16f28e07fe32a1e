// The trails the skins name: after-images, limb lines, particles on a body
// part, footstep effects and the ground wave, in the game's palette.

#include <cmath>

#include "app/SceneAssembly.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "skins/TrailFollower.h"
#include "skins/TrailManager.h"

namespace quobble {
namespace {

using Trail = TrailManager::trailAttachment_Trail;

constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kInk{0.169f, 0.176f, 0.259f, 1.0f};
constexpr Color kSand{0.949f, 0.8f, 0.561f, 1.0f};
constexpr Color kCoral{0.878f, 0.478f, 0.373f, 1.0f};
constexpr Color kSage{0.506f, 0.698f, 0.604f, 1.0f};
constexpr Color kMist{0.749f, 0.765f, 0.839f, 1.0f};

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

TrailManager::trailAttachment_Ghost Ghost(const char* id, Color tint, float interval, int count,
                                          float fade) {
  TrailManager::trailAttachment_Ghost g;
  g.trailID = id;
  g.ghostColor = tint;
  g.creationInterval = interval;
  g.ghostCount = count;
  g.fadeSpeed = fade;
  return g;
}

Trail::TrailMeta Line(Color head, Color tail, float width, float life) {
  Trail::TrailMeta m;
  m.applyTrail = true;
  m.trailDuration = life;
  m.minVertexDist = 0.04f;
  m.trailWidth = width;
  m.curveWidth = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  m.colorGradient = Gradient::Between(head, WithAlpha(tail, 0.0f));
  return m;
}

// Lines on the hands and feet (and head when `head` is set), all one colour pair.
Trail Limbs(const char* id, Color head, Color tail, float width, float life, bool withHead) {
  Trail t;
  t.trailID = id;
  t.trail_larm = t.trail_rarm = t.trail_lleg = t.trail_rleg = Line(head, tail, width, life);
  if (withHead) t.trail_head = Line(head, tail, width * 1.4f, life);
  return t;
}

void Sparkle(ParticleSystem& ps, Color from, Color to, float rate, Vec2 gravity, float size) {
  ps.looping = true;
  ps.duration = 1.0f;
  ps.rateOverTime = rate;
  ps.startLifetimeMin = 0.4f;
  ps.startLifetimeMax = 0.8f;
  ps.maxParticles = int(std::ceil(rate * ps.startLifetimeMax)) + 4;  // all that can be alive
  ps.startSpeedMin = 0.2f;
  ps.startSpeedMax = 0.7f;
  ps.startSizeMin = size * 0.6f;
  ps.startSizeMax = size;
  ps.coneAngle = 70.0f;
  ps.spawnRadius = 0.08f;
  ps.angularSpeedMax = 120.0f;
  ps.gravity = gravity;
  ps.colorOverLifetime = Gradient({{0.0f, from}, {1.0f, to}}, {{0.0f, 1.0f}, {1.0f, 0.0f}});
  ps.sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
  ps.sprite = "dot";
}

const ObjectTemplate* ParticleTemplate(Scene& scene, const char* name, Color from, Color to,
                                       float rate, Vec2 gravity, float size) {
  return &scene.AddTemplate(ObjectTemplate(name, [=](SceneObject& root) {
    auto* ps = root.AddComponent<ParticleSystem>();
    Sparkle(*ps, from, to, rate, gravity, size);
    ps->sortingOrder = 11;
  }));
}

// A glowing globe that trails behind its body part (a follower), shedding
// sparkles where it has been.
const ObjectTemplate* FollowerTemplate(Scene& scene, const char* name, Color from, Color to,
                                       float rate, float size) {
  return &scene.AddTemplate(ObjectTemplate(name, [=](SceneObject& root) {
    root.AddComponent<TrailFollower>()->followSpeed = 6.0f;  // 1 / s: about 0.15 s behind
    SceneObject& globe = root.GetScene().CreateObject("Globe", &root.transform);
    auto* glow = globe.AddComponent<SpriteRenderer>();
    glow->sprite = "dot";
    glow->color = WithAlpha(from, 0.8f);
    glow->sortingOrder = 11;
    globe.transform.SetLocalScale({size * 4.0f, size * 4.0f, 1.0f});
    SceneObject& sparks = root.GetScene().CreateObject("Sparks", &root.transform);
    auto* ps = sparks.AddComponent<ParticleSystem>();
    Sparkle(*ps, from, to, rate, {0, 0}, size);
    ps->sortingOrder = 11;
  }));
}

TrailManager::trailAttachment_Particle Particle(const char* id, const ObjectTemplate* effect,
                                                TrailManager::attachType at) {
  TrailManager::trailAttachment_Particle p;
  p.trailID = id;
  p.effectTemplate = effect;
  p.attachPoint = at;
  return p;
}

void AuthorParticles(Scene& scene, TrailManager& trails) {
  using At = TrailManager::attachType;
  const Color gold{1.0f, 0.839f, 0.039f, 1.0f};
  const Color teal{0.165f, 0.616f, 0.561f, 1.0f};
  const Color red{0.839f, 0.157f, 0.157f, 1.0f};
  const Color straw{0.914f, 0.769f, 0.416f, 1.0f};
  const Color green{0.416f, 0.6f, 0.306f, 1.0f};
  trails.particleList = {
      Particle("Crown",
               ParticleTemplate(scene, "Trail_Crown", gold, kPaper, 14.0f, {0, 0.3f}, 0.06f),
               At::head),
      Particle("CatTemp", FollowerTemplate(scene, "Trail_Globe", teal, kMist, 10.0f, 0.07f),
               At::head),
      Particle("Rooster",
               ParticleTemplate(scene, "Trail_Rooster", red, kPaper, 8.0f, {0, -1.5f}, 0.08f),
               At::torso),
      Particle("Scarecrow",
               ParticleTemplate(scene, "Trail_Scarecrow", straw, kSand, 9.0f, {0, -2.0f}, 0.07f),
               At::hip),
      Particle("Zombie",
               ParticleTemplate(scene, "Trail_Zombie", green, kSage, 10.0f, {0, 0.6f}, 0.08f),
               At::head),
  };
}

}  // namespace

void AssembleTrails(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  SceneObject& object = scene.CreateObject("TrailManager");
  auto* trails = object.AddComponent<TrailManager>();
  trails->ghostList = {
      Ghost("Ghost", WithAlpha(kPaper, 0.55f), 0.0333f, 10, 5.0f),
      Ghost("Ninja", WithAlpha(kInk, 0.5f), 0.05f, 6, 6.0f),
      Ghost("Mystery", {0.5f, 0.36f, 0.83f, 0.5f}, 0.0333f, 8, 5.0f),
      Ghost("Batman", {0.08f, 0.13f, 0.24f, 0.5f}, 0.06f, 5, 4.0f),
      Ghost("Megaman", {0.3f, 0.79f, 0.94f, 0.55f}, 0.04f, 8, 5.0f),
  };
  const Color pink{1.0f, 0.439f, 0.651f, 1.0f};
  const Color violet{0.616f, 0.306f, 0.867f, 1.0f};
  const Color blue{0.227f, 0.525f, 1.0f, 1.0f};
  const Color gold{1.0f, 0.839f, 0.039f, 1.0f};
  Trail rainbow = Limbs("Rainbow", pink, blue, 0.06f, 0.35f, true);
  rainbow.trail_torso = Line(kSand, kSage, 0.12f, 0.3f);
  Trail fighter;
  fighter.trailID = "Streetfighter";
  fighter.trail_larm = fighter.trail_rarm = Line(kPaper, kCoral, 0.07f, 0.25f);
  trails->trailList = {
      rainbow,
      fighter,
      Limbs("Monkeyking", gold, kCoral, 0.06f, 0.3f, true),
      Limbs("Bigmouth", violet, pink, 0.06f, 0.3f, false),
  };
  AuthorParticles(scene, *trails);
  // The DJ's every step lands on the beat: a pulse ring where the foot comes
  // down and a ripple lighting up the dance floor ahead of it.
  TrailManager::trailAttachment_Step beat;
  beat.trailID = "DJ";
  beat.effectTemplate = scene.FindTemplate("VFX_StepRipple");
  // Tron's every step shoots a light streak ahead along the floor, over steps.
  TrailManager::trailAttachment_Step streak;
  streak.trailID = "Tron";
  streak.effectTemplate = scene.FindTemplate("VFX_StepStreak");
  trails->stepList = {beat, streak};
  TrailManager::trailAttachment_Grid grid;
  grid.trailID = "GridTest";
  grid.colorGradient = Gradient::Between(kSage, WithAlpha(kMist, 0.0f));
  grid.animCurve = AnimationCurve({{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 0.0f}});
  trails->gridList = {grid};
}

}  // namespace quobble
