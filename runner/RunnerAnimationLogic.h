#pragma once
// Chooses what the runner's skeleton plays: a run loop by the surface under
// the runner and its speed, a seam animation where one block meets the next,
// a held pose by the free space left after a survived smash, a squash when it
// is crushed, and the revive and skin-change overlays. It drives the
// skeleton's playback speed from the runner's velocity and passes the
// skeleton's footstep events on.
//
// Track 0 carries the run and seam animations; track 1 the overlays (pose,
// revive, skin change) over it. An animation reference is the name of an
// animation of the runner's skeleton data.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "runner/RunnerPhysicsLogic.h"
#include "runner/RunnerSpaceLogic.h"
#include "terrain/SurfaceType.h"

namespace quobble {

class Block;
class ParticleLogic_Step;
class SkeletonAnimation;
class SkeletonGhost;
class TrailRenderer;
class Transform;
class VFX_WaveDistanceEmitter;
struct Skin;
struct TrackEntry;

enum class heightType { dead = 0, half = 1, full = 2 };
enum class transitionType {
  flat_flat = 0,
  flat_upQuarter = 1,
  flat_upHalf = 2,
  flat_upThreeQuarter = 3,
  flat_upFull = 4,
  flat_downQuarter = 5,
  flat_downHalf = 6,
  flat_downThreeQuarter = 7,
  flat_downFull = 8,
  flat_slopeUpHalf = 9,
  flat_slopeUpFull = 10,
  flat_slopeDownHalf = 11,
  flat_slopeDownFull = 12,
  slopeDownHalf_flat = 13,
  slopeDownHalf_slopeDownHalf = 14,
  slopeDownFull_flat = 15,
  slopeDownFull_slopeDownFull = 16,
  slopeUpHalf_flat = 17,
  slopeUpHalf_slopeUpHalf = 18,
  slopeUpFull_flat = 19,
  slopeUpFull_slopeUpFull = 20,
};
constexpr int kTransitionTypeCount = 21;
enum class skeletonEvent { leftStep = 0, rightStep = 1 };

const char* TransitionTypeName(transitionType t);
const char* HeightTypeName(heightType h);
const char* WidthTypeName(widthType w);
const char* SurfaceTypeName(SurfaceType s);

using AnimationReference = std::string;  // an animation of the runner's skeleton; empty: none

struct PoseAnimation {
  PoseAnimation() = default;
  PoseAnimation(AnimationReference anim, SurfaceType surface, enum heightType height,
                enum widthType width)
      : animRef(std::move(anim)), surfaceType(surface), heightType(height), widthType(width) {}
  AnimationReference animRef;
  SurfaceType surfaceType = SurfaceType::flat;
  enum heightType heightType = heightType::full;
  enum widthType widthType = widthType::full;
};

struct LoopAnimation {
  SurfaceType surfaceType = SurfaceType::flat;
  SpeedType speedType = SpeedType::normal;
  AnimationReference animRef;
  float animationSpeedMultiplier = 1.0f;
};

struct TransitionAnimation {
  transitionType tType = transitionType::flat_flat;
  AnimationReference animRef;
  bool loop = false;
};

class RunnerAnimationLogic : public Component {
 public:
  // Footsteps of every runner's skeleton.
  static inline Event<skeletonEvent> onSkeletonAnimationEvent;
  // Every runner's smash poses: raised with the pose's width each time a pose
  // is set (not when no pose matched).
  static inline Event<widthType> onPoseStruck;

  // [SECTION] Authored values (set in the scene).
  std::vector<LoopAnimation> loopAnimations;
  std::vector<TransitionAnimation> transitionAnimations;
  std::vector<PoseAnimation> poseAnimations;
  AnimationReference reviveAnimation;
  float reviveDuration = 1.2f;  // s, scaled
  AnimationReference swapAnimation;
  float swapDuration = 0.6f;  // s, scaled
  SkeletonGhost* ghost = nullptr;
  // Footstep effects of the two feet and the ground wave emitter; off until
  // a step or grid trail switches them on.
  ParticleLogic_Step* pls_left = nullptr;
  ParticleLogic_Step* pls_right = nullptr;
  VFX_WaveDistanceEmitter* waveEmitter = nullptr;
  Transform* ref_Head = nullptr;
  Transform* ref_Torso = nullptr;
  Transform* ref_Hip = nullptr;
  Transform* ref_RLeg = nullptr;
  Transform* ref_RArm = nullptr;
  Transform* ref_LLeg = nullptr;
  Transform* ref_LArm = nullptr;
  TrailRenderer* tr_Head = nullptr;
  TrailRenderer* tr_Torso = nullptr;
  TrailRenderer* tr_RLeg = nullptr;
  TrailRenderer* tr_RArm = nullptr;
  TrailRenderer* tr_LLeg = nullptr;
  TrailRenderer* tr_LArm = nullptr;

  // [SECTION] State.
  AnimationReference animRef;  // last set or queued on track 0
  float curAnimationSpeedMult = 1.0f;
  float curAnimationTimescaleMult = 1.0f;  // 2/3 in revive and skin change, 0 posing
  RunnerPhysicsLogic* myPhysicsLogic = nullptr;
  RunnerSpaceLogic* mySpaceLogic = nullptr;  // set by the director when it spawns the runner
  SkeletonAnimation* myAnimation = nullptr;
  Vec3 normalScale{1.0f, 1.0f, 1.0f};

  // [SECTION] Operations.
  Vec3 AnimationPosition() const;
  void Transition(Block* current, Block* next);
  void Pose(Block* standingBlock);
  void Squash(float duration);
  void Revive(Block* currentB);
  void Resume();
  void ApplySkin(const Skin* skin, bool playAnimation, bool pausePhysics);
  void RunnerPassedFirstTransitionPoint(Block* /*current*/, Block* /*next*/) {}
  void RunnerPassedLastTransitionPoint(Block* /*current*/, Block* /*next*/) {}
  void RunnerPassedCenter(Block* current, Block* next) { Transition(current, next); }

  // The seam between two blocks (bands of heightDiff, world units).
  static transitionType TransitionType(float heightDiff, SurfaceType curSt, SurfaceType nextSt);
  static heightType HeightOf(float pairDifference);
  // The run loop for a block; null (logged) when the list has none for its surface.
  const LoopAnimation* GetQueue(const Block* next) const;

  // [SECTION] Engine hooks.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void FixedUpdate() override;

 private:
  void OnAnimationStart(const TrackEntry& entry);
  void OnAnimationEvent(const TrackEntry& entry, int event);
  void SetTrack(int track, const AnimationReference& anim, bool loop);
  void ShiftIntoFreeQuarter(widthType width);
  Routine SmoothReturn();
  Routine SquashRoutine(float duration);
  Routine ReviveRoutine();
  Routine SwapRoutine();

  std::vector<const PoseAnimation*> poseCandidates;  // reused by Pose
  RoutineId smoothReturn = 0;
  bool subscribed = false;
};

}  // namespace quobble
