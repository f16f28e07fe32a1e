#include "app/SceneAssembly.h"
#include "camera_fx/VFX_BlockAttachmentLogic.h"
#include "platform/render/ParticleSystem.h"
#include "powerups/PowerupManager.h"

namespace quobble {
namespace {

// A palette colour, "#rrggbb" as 0xrrggbb.
constexpr Color Rgb(unsigned hex) {
  return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f,
          float(hex & 0xff) / 255.0f, 1.0f};
}
constexpr Color kSand = Rgb(0xf2cc8f);
constexpr Color kSandDark = Rgb(0xd9a85b);
constexpr Color kPaper = Rgb(0xffffff);
constexpr Color kCoral = Rgb(0xe07a5f);
constexpr Color kCoralDark = Rgb(0xb85a42);

// The attachments hang from a ceiling block's underside, just in front of it.
const Vec3 kAttachmentOffset{0.0f, -0.05f, -0.6f};
// Emitters point down from the ceiling: the effects' templates are turned over.
constexpr float kHangingRotation = 180.0f;  // degrees

// Sticky Gears: sand-coloured grit that trickles from the jammed ceiling.
void AuthorStickyGears(ParticleSystem& ps) {
  ps.looping = true;
  ps.duration = 1.0f;
  ps.rateOverTime = 7.0f;
  ps.maxParticles = 16;  // about 10 alive at 7 per s for up to 1.4 s
  ps.startLifetimeMin = 0.8f;
  ps.startLifetimeMax = 1.4f;
  ps.startSpeedMin = 0.2f;
  ps.startSpeedMax = 0.6f;
  ps.startSizeMin = 0.06f;
  ps.startSizeMax = 0.12f;
  ps.coneAngle = 20.0f;
  ps.spawnRadius = 0.35f;
  ps.angularSpeedMax = 180.0f;
  ps.gravity = {0.0f, -2.0f};
  ps.colorOverLifetime =
      Gradient({{0.0f, kSand}, {1.0f, kSandDark}}, {{0.0f, 1.0f}, {0.7f, 0.9f}, {1.0f, 0.0f}});
  ps.sprite = "dot";
}

// Jammed Up: coral sparks that spit from the ceiling during the pause.
void AuthorJammedUp(ParticleSystem& ps) {
  ps.looping = true;
  ps.duration = 0.5f;
  ps.rateOverTime = 4.0f;
  ps.bursts = {{0.0f, 3}};
  ps.maxParticles = 16;  // about 9 alive: 4 per s and 3 every 0.5 s, for up to 0.6 s
  ps.startLifetimeMin = 0.3f;
  ps.startLifetimeMax = 0.6f;
  ps.startSpeedMin = 1.0f;
  ps.startSpeedMax = 2.2f;
  ps.startSizeMin = 0.05f;
  ps.startSizeMax = 0.1f;
  ps.coneAngle = 60.0f;
  ps.spawnRadius = 0.3f;
  ps.gravity = {0.0f, -6.0f};
  ps.colorOverLifetime =
      Gradient({{0.0f, kPaper}, {0.3f, kCoral}, {1.0f, kCoralDark}}, {{0.0f, 1.0f}, {1.0f, 0.0f}});
  ps.sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.3f);
  ps.sprite = "dot";
}

const ObjectTemplate& AddAttachmentTemplate(Scene& scene, const char* name,
                                            VFX_BlockAttachmentLogic::attachType type,
                                            void (*author)(ParticleSystem&)) {
  return scene.AddTemplate(ObjectTemplate(
      name,
      [type, author](SceneObject& root) {
        auto* ps = root.AddComponent<ParticleSystem>();
        ps->playOnEnable = false;  // the powerup manager starts and stops it
        author(*ps);
        auto* logic = root.AddComponent<VFX_BlockAttachmentLogic>();
        logic->attachmentType = type;
        logic->ps = ps;
      },
      kHangingRotation));
}

// Flicker speed over the roll animation: fast at first, slowing down like a
// wheel coming to rest (changes per second = curve x rollSpeed).
AnimationCurve AuthoredRollSpeedCurve() {
  return AnimationCurve{{0.0f, 4.0f}, {0.5f, 2.0f}, {0.85f, 0.8f}, {1.0f, 0.3f}};
}

}  // namespace

void AssemblePowerups(Scene& scene, const Options& /*options*/, RunSummary& summary) {
  using attachType = VFX_BlockAttachmentLogic::attachType;
  const ObjectTemplate& stickyGears =
      AddAttachmentTemplate(scene, "VFX_StickyGears", attachType::stickygears, AuthorStickyGears);
  const ObjectTemplate& jammedUp =
      AddAttachmentTemplate(scene, "VFX_JammedUp", attachType::jammedup, AuthorJammedUp);

  SceneObject& object = scene.CreateObject("PowerupManager");
  auto* manager = object.AddComponent<PowerupManager>();
  manager->NormalSprite = "prompt_left";
  manager->FullStopSprite = "prompt_stop";
  manager->rollSpeedCurve = AuthoredRollSpeedCurve();
  manager->killmarkerTemplate = scene.FindTemplate("KillMarker");
  manager->mark_flat = "marker_crush";
  manager->mark_slopeUp2Q = "marker_crush_up2q";
  manager->mark_slopeUp4Q = "marker_crush_up4q";
  manager->mark_slopeDown2Q = "marker_crush_down2q";
  manager->mark_slopeDown4Q = "marker_crush_down4q";
  manager->stickyGearsTemplate = &stickyGears;
  manager->jammedUpTemplate = &jammedUp;
  manager->offset = kAttachmentOffset;

  summary.Add("powerup", [manager] {
    const Powerup* powerup = manager->CurrentPowerup();
    return powerup ? powerup->ID() : std::string("None");
  });
}

}  // namespace quobble
