#pragma once
// The trails that skins bring: after-images of the skeleton (ghost), lines
// behind six body parts (trail), a particle effect on one body part
// (particle; one that carries a TrailFollower lags behind the part), a
// footstep effect (step) or a wave along the ground (grid). The
// manager holds the authored trails and switches the main runner's
// decorations to the one a skin names; at most one shows at a time.

#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/AnimationCurve.h"
#include "platform/Gradient.h"
#include "platform/Math.h"

namespace quobble {

class ObjectTemplate;
class RunnerAnimationLogic;
class SceneObject;
class TrailRenderer;
class VFX_WaveDistanceEmitter;

class TrailManager : public SingleInstance<TrailManager> {
 public:
  enum class trailType { none = 0, ghost = 1, trail = 2, step = 3, grid = 4, particle = 5 };
  enum class attachType {
    none = 0,
    head = 1,
    torso = 2,
    lleg = 3,
    rleg = 4,
    larm = 5,
    rarm = 6,
    hip = 7
  };

  struct trailAttachment {
    std::string trailID;  // the ID skins refer to
    trailType tType = trailType::none;
  };
  struct trailAttachment_Ghost : trailAttachment {
    trailAttachment_Ghost() { tType = trailType::ghost; }
    float creationInterval = 0.0333333f;  // s between after-images
    int ghostCount = 10;
    float fadeSpeed = 5.0f;
    Color ghostColor{};
  };
  struct trailAttachment_Trail : trailAttachment {
    struct TrailMeta {
      bool applyTrail = false;
      std::string trailMat;        // material name
      float trailDuration = 1.0f;  // s a point lives
      float minVertexDist = 0.1f;  // world units
      float trailWidth = 0.5f;     // width factor
      AnimationCurve curveWidth;   // width along the line, head 0 to tail 1
      Gradient colorGradient;
      int cornerVerts = 0;
      int endVerts = 0;
      void Apply(TrailRenderer* tr) const;
    };
    trailAttachment_Trail() { tType = trailType::trail; }
    TrailMeta trail_head, trail_torso, trail_larm, trail_rarm, trail_lleg, trail_rleg;
    void Apply(RunnerAnimationLogic& ral) const;
  };
  struct trailAttachment_Step : trailAttachment {
    trailAttachment_Step() { tType = trailType::step; }
    const ObjectTemplate* effectTemplate = nullptr;
  };
  struct trailAttachment_Grid : trailAttachment {
    trailAttachment_Grid() { tType = trailType::grid; }
    int sectionsPerBlock = 16;
    Gradient colorGradient;
    float intensityMin = 0.25f, intensityMax = 0.25f;
    float duration = 0.25f;  // s
    AnimationCurve animCurve;
    float width = 0.0625f;
    // Configures the runner's wave emitter and switches it on.
    void Apply(VFX_WaveDistanceEmitter& emitter) const;
  };
  struct trailAttachment_Particle : trailAttachment {
    trailAttachment_Particle() { tType = trailType::particle; }
    const ObjectTemplate* effectTemplate = nullptr;
    attachType attachPoint = attachType::none;
  };

  // [SECTION] Authored values (set in the scene).
  std::vector<trailAttachment_Ghost> ghostList;
  std::vector<trailAttachment_Grid> gridList;
  std::vector<trailAttachment_Particle> particleList;
  std::vector<trailAttachment_Step> stepList;
  std::vector<trailAttachment_Trail> trailList;

  // [SECTION] State.
  std::vector<const trailAttachment*> attachmentList;  // all of them, built on creation
  SceneObject* curParticleInst = nullptr;
  const trailAttachment* current = nullptr;  // shown now, or none

  void ApplyAttachment(const std::string& id);
  void ApplyAttachment(const trailAttachment* ta);
  void RemoveAllAttachments();

  void OnCreate() override;

 private:
  static RunnerAnimationLogic* MainRunner();
};

}  // namespace quobble
