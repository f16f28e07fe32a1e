#include "runner/RunnerAnimationLogic.h"

#include <cmath>

#include "camera_fx/VFXManager.h"
#include "core/GlobalSettings.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "terrain/Block.h"

namespace quobble {
namespace {

constexpr int kRunTrack = 0;
constexpr int kOverlayTrack = 1;
constexpr float kOverlaySpeed = 2.0f / 3.0f;  // revive and skin change play at 2/3
constexpr float kOverlayMixOut = 0.05f;       // s
constexpr float kSmoothReturnTime = 0.5f;     // s, scaled
const Vec3 kSkeletonHome{0.0f, 0.0f, 0.01f};

struct Band {
  float lo, hi;
  transitionType type;
};
// Flat-to-flat steps by height difference, tested in this order, bounds inclusive.
constexpr Band kFlatBands[] = {
    {-0.05f, 0.05f, transitionType::flat_flat},
    {0.2f, 0.3f, transitionType::flat_upQuarter},
    {0.45f, 0.55f, transitionType::flat_upHalf},
    {0.7f, 0.8f, transitionType::flat_upThreeQuarter},
    {0.95f, 1.05f, transitionType::flat_upFull},
    {-0.3f, -0.2f, transitionType::flat_downQuarter},
    {-0.55f, -0.45f, transitionType::flat_downHalf},
    {-0.8f, -0.7f, transitionType::flat_downThreeQuarter},
    {-1.05f, -0.95f, transitionType::flat_downFull},
};

bool SurfaceContinues(transitionType t) {
  return t == transitionType::flat_flat || t == transitionType::slopeDownHalf_slopeDownHalf ||
         t == transitionType::slopeDownFull_slopeDownFull ||
         t == transitionType::slopeUpHalf_slopeUpHalf ||
         t == transitionType::slopeUpFull_slopeUpFull;
}

// A slope continues into itself or ends on flat ground; anything else counts as flat.
transitionType FromSlope(SurfaceType next, SurfaceType same, transitionType continues,
                         transitionType ends) {
  if (next == same) return continues;
  return next == SurfaceType::flat ? ends : transitionType::flat_flat;
}

constexpr const char* kTransitionNames[kTransitionTypeCount] = {"flat_flat",
                                                                "flat_upQuarter",
                                                                "flat_upHalf",
                                                                "flat_upThreeQuarter",
                                                                "flat_upFull",
                                                                "flat_downQuarter",
                                                                "flat_downHalf",
                                                                "flat_downThreeQuarter",
                                                                "flat_downFull",
                                                                "flat_slopeUpHalf",
                                                                "flat_slopeUpFull",
                                                                "flat_slopeDownHalf",
                                                                "flat_slopeDownFull",
                                                                "slopeDownHalf_flat",
                                                                "slopeDownHalf_slopeDownHalf",
                                                                "slopeDownFull_flat",
                                                                "slopeDownFull_slopeDownFull",
                                                                "slopeUpHalf_flat",
                                                                "slopeUpHalf_slopeUpHalf",
                                                                "slopeUpFull_flat",
                                                                "slopeUpFull_slopeUpFull"};
constexpr const char* kHeightNames[] = {"dead", "half", "full"};
constexpr const char* kWidthNames[] = {"full", "quarterLeft", "quarterRight"};
constexpr const char* kSurfaceNames[] = {"flat", "halfUp", "fullUp", "halfDown", "fullDown"};

}  // namespace

const char* TransitionTypeName(transitionType t) { return kTransitionNames[int(t)]; }
const char* HeightTypeName(heightType h) { return kHeightNames[int(h)]; }
const char* WidthTypeName(widthType w) { return kWidthNames[int(w)]; }
const char* SurfaceTypeName(SurfaceType s) { return kSurfaceNames[int(s)]; }

// [SECTION] Classification

transitionType RunnerAnimationLogic::TransitionType(float heightDiff, SurfaceType curSt,
                                                    SurfaceType nextSt) {
  switch (curSt) {
    case SurfaceType::flat:
      switch (nextSt) {
        case SurfaceType::flat:
          for (const Band& band : kFlatBands)
            if (heightDiff >= band.lo && heightDiff <= band.hi) return band.type;
          return transitionType::flat_flat;
        case SurfaceType::halfUp: return transitionType::flat_slopeUpHalf;
        case SurfaceType::fullUp: return transitionType::flat_slopeUpFull;
        case SurfaceType::halfDown: return transitionType::flat_slopeDownHalf;
        case SurfaceType::fullDown: return transitionType::flat_slopeDownFull;
      }
      break;
    case SurfaceType::halfUp:
      return FromSlope(nextSt, curSt, transitionType::slopeUpHalf_slopeUpHalf,
                       transitionType::slopeUpHalf_flat);
    case SurfaceType::fullUp:
      return FromSlope(nextSt, curSt, transitionType::slopeUpFull_slopeUpFull,
                       transitionType::slopeUpFull_flat);
    case SurfaceType::halfDown:
      return FromSlope(nextSt, curSt, transitionType::slopeDownHalf_slopeDownHalf,
                       transitionType::slopeDownHalf_flat);
    case SurfaceType::fullDown:
      return FromSlope(nextSt, curSt, transitionType::slopeDownFull_slopeDownFull,
                       transitionType::slopeDownFull_flat);
  }
  return transitionType::flat_flat;
}

heightType RunnerAnimationLogic::HeightOf(float pairDifference) {
  const float h = pairDifference - 2.0f;
  if (h <= 0.0f) return heightType::dead;
  return h <= 0.5f ? heightType::half : heightType::full;
}

const LoopAnimation* RunnerAnimationLogic::GetQueue(const Block* next) const {
  const SurfaceType surface = next ? next->GetSurfaceType() : SurfaceType::flat;
  const SpeedType speed = myPhysicsLogic ? myPhysicsLogic->getSpeedType() : SpeedType::normal;
  const LoopAnimation* first = nullptr;
  for (const LoopAnimation& loop : loopAnimations) {
    if (loop.surfaceType != surface) continue;
    if (loop.speedType == speed) return &loop;
    if (!first) first = &loop;
  }
  if (!first) Log::Error(std::string("No run loop for the surface ") + SurfaceTypeName(surface));
  return first;
}

// [SECTION] Engine hooks

void RunnerAnimationLogic::OnCreate() {
  myPhysicsLogic = GetComponent<RunnerPhysicsLogic>();
  myAnimation = Object().GetComponentInChildren<SkeletonAnimation>(true);
  if (myAnimation) normalScale = myAnimation->GetTransform().LocalScale();
  poseCandidates.reserve(poseAnimations.size());
}

void RunnerAnimationLogic::OnEnable() {
  if (myAnimation) myAnimation->GetTransform().SetLocalScale(normalScale);
}

void RunnerAnimationLogic::OnDisable() { smoothReturn = 0; }

void RunnerAnimationLogic::OnFirstFrame() {
  if (!myAnimation || subscribed) return;
  myAnimation->State().OnStart.Subscribe(this, &RunnerAnimationLogic::OnAnimationStart);
  myAnimation->State().OnEvent.Subscribe(this, &RunnerAnimationLogic::OnAnimationEvent);
  subscribed = true;
}

void RunnerAnimationLogic::FixedUpdate() {
  if (!myAnimation) return;
  const float velocity = myPhysicsLogic ? myPhysicsLogic->CurrentVelocity() : 0.0f;
  myAnimation->State().timeScale = velocity * GlobalSettings::animationSpeedMultiplier *
                                   curAnimationSpeedMult * curAnimationTimescaleMult;
}

void RunnerAnimationLogic::OnAnimationStart(const TrackEntry& entry) {
  if (!entry.animation) return;
  for (const LoopAnimation& loop : loopAnimations) {
    if (loop.animRef != entry.animation->name) continue;
    curAnimationSpeedMult = loop.animationSpeedMultiplier;
    return;
  }
}

void RunnerAnimationLogic::OnAnimationEvent(const TrackEntry& /*entry*/, int event) {
  const std::vector<std::string>& names = myAnimation->Data()->events;
  if (event < 0 || std::size_t(event) >= names.size()) return;
  const std::string& name = names[std::size_t(event)];
  if (name == "Left_Step") onSkeletonAnimationEvent.Raise(skeletonEvent::leftStep);
  if (name == "Right_Step") onSkeletonAnimationEvent.Raise(skeletonEvent::rightStep);
}

// [SECTION] Operations

Vec3 RunnerAnimationLogic::AnimationPosition() const {
  return myAnimation ? myAnimation->GetTransform().Position() : GetTransform().Position();
}

void RunnerAnimationLogic::SetTrack(int track, const AnimationReference& anim, bool loop) {
  if (!myAnimation) return;
  const Animation* animation = myAnimation->FindAnimation(anim);
  if (!animation) {
    Log::Warning("The runner's skeleton has no animation \"" + anim + "\"");
    return;
  }
  myAnimation->State().SetAnimation(track, animation, loop);
}

void RunnerAnimationLogic::Transition(Block* current, Block* next) {
  if (!current) return;
  const transitionType tt =
      TransitionType(current->GetHeightThisBlockNextBlock(), current->GetSurfaceType(),
                     next ? next->GetSurfaceType() : current->GetSurfaceType());
  const TransitionAnimation* seam = nullptr;
  for (const TransitionAnimation& t : transitionAnimations) {
    if (t.tType != tt) continue;
    seam = &t;
    break;
  }
  const LoopAnimation* loop = nullptr;
  if (!seam && SurfaceContinues(tt)) loop = GetQueue(next);
  if (!seam && !loop) {
    Log::Info("No Transition nor Loop Animation found");
    return;
  }
  const AnimationReference& candidate = seam ? seam->animRef : loop->animRef;
  if (candidate == animRef) return;
  SetTrack(kRunTrack, candidate, seam ? seam->loop : true);
  animRef = candidate;
  if (!seam || seam->loop || !myAnimation) return;
  const Animation* played = myAnimation->FindAnimation(candidate);
  const float duration = played ? played->duration : 0.0f;
  curAnimationSpeedMult = (duration * 30.0f + 1.0f) * 0.0625f;
  const LoopAnimation* after = GetQueue(next);
  if (!after) return;
  animRef = after->animRef;
  if (const Animation* follow = myAnimation->FindAnimation(after->animRef))
    myAnimation->State().AddAnimation(kRunTrack, follow, true, 0.0f);
}

void RunnerAnimationLogic::Pose(Block* standingBlock) {
  if (!standingBlock) return;
  const heightType height = HeightOf(standingBlock->PairDifference());
  const widthType width = mySpaceLogic ? mySpaceLogic->AvailableSpace() : widthType::full;
  const SurfaceType surface = standingBlock->GetSurfaceType();
  poseCandidates.clear();
  for (const PoseAnimation& p : poseAnimations)
    if (p.widthType == width && p.heightType == height && p.surfaceType == surface)
      poseCandidates.push_back(&p);
  if (poseCandidates.empty()) {
    Log::Info(std::string("Couldn't find pose with SurfaceType:") + SurfaceTypeName(surface) +
              ", HeightType:" + HeightTypeName(height) + ", WidthType:" + WidthTypeName(width));
    return;
  }
  const int pick = GetRandom().Range(0, int(poseCandidates.size()));
  SetTrack(kOverlayTrack, poseCandidates[std::size_t(pick)]->animRef, false);
  ShiftIntoFreeQuarter(width);
  curAnimationTimescaleMult = 0.0f;
  onPoseStruck.Raise(width);
}

void RunnerAnimationLogic::ShiftIntoFreeQuarter(widthType width) {
  if (!myAnimation || !myPhysicsLogic || !myPhysicsLogic->CurrentBlock()) return;
  const Block& block = *myPhysicsLogic->CurrentBlock();
  const Vec3 position = GetTransform().Position();
  const float p = block.GetHorizontalPercentage(position);
  float shift = 0.0f;
  if (width == widthType::quarterLeft && p < 0.4f) shift = 0.4f - p;
  if (width == widthType::quarterRight && p > 0.6f) shift = -(p - 0.6f);
  if (shift == 0.0f) return;
  Transform& skeleton = myAnimation->GetTransform();
  const Vec3 ground = block.GetSnapGroundPosition(position + Vec3{shift, 0.0f, 0.0f});
  skeleton.SetPosition({ground.x, ground.y, skeleton.Position().z});
}

void RunnerAnimationLogic::Resume() {
  if (!myAnimation) return;
  if (smoothReturn) StopRoutine(smoothReturn);
  smoothReturn = 0;
  // A runner that is only now being enabled starts at home.
  if (IsActiveAndEnabled()) {
    smoothReturn = StartRoutine(SmoothReturn());
  } else {
    myAnimation->GetTransform().SetLocalPosition(kSkeletonHome);
  }
  myAnimation->GetTransform().SetLocalRotation(0.0f);
  myAnimation->State().SetEmptyAnimation(kOverlayTrack, kOverlayMixOut);
  curAnimationTimescaleMult = 1.0f;
}

Routine RunnerAnimationLogic::SmoothReturn() {
  Transform& skeleton = myAnimation->GetTransform();
  const Vec3 from = skeleton.LocalPosition();
  for (float elapsed = 0.0f; elapsed < kSmoothReturnTime; elapsed += GetTime().deltaTime) {
    skeleton.SetLocalPosition(Lerp(from, kSkeletonHome, elapsed * 2.0f));
    co_await NextFrame{};
  }
  skeleton.SetLocalPosition(kSkeletonHome);
  smoothReturn = 0;
}

void RunnerAnimationLogic::Squash(float duration) { StartRoutine(SquashRoutine(duration)); }

Routine RunnerAnimationLogic::SquashRoutine(float duration) {
  if (!myAnimation) co_return;
  Transform& skeleton = myAnimation->GetTransform();
  const Vec3 s = skeleton.LocalScale();
  const Vec3 target{s.x, 0.0f, s.z};
  for (float remaining = duration; remaining > 0.0f; remaining -= GetTime().deltaTime) {
    skeleton.SetLocalScale(Lerp(target, s, remaining / duration));
    co_await NextFrame{};
  }
  skeleton.SetLocalScale(target);
}

void RunnerAnimationLogic::Revive(Block* /*currentB*/) {
  SetTrack(kOverlayTrack, reviveAnimation, false);
  curAnimationTimescaleMult = kOverlaySpeed;
  StartRoutine(ReviveRoutine());
}

Routine RunnerAnimationLogic::ReviveRoutine() {
  co_await WaitSeconds{reviveDuration};
  curAnimationTimescaleMult = 1.0f;
}

void RunnerAnimationLogic::ApplySkin(const Skin* skin, bool playAnimation, bool pausePhysics) {
  if (myAnimation) myAnimation->SetSkin(skin);
  if (playAnimation) {
    // The burst sits one unit in front of the runner, in its template's rotation.
    if (VFXManager* vfx = VFXManager::Instance())
      vfx->Spawn(vfx->VFX_SkinSwap, GetTransform().Position() + Vec3{0.0f, 0.0f, 1.0f});
    if (myAnimation) myAnimation->ApplyNow();
    SetTrack(kOverlayTrack, swapAnimation, false);
    curAnimationTimescaleMult = kOverlaySpeed;
    StartRoutine(SwapRoutine());
  }
  if (pausePhysics && myPhysicsLogic) myPhysicsLogic->PausePhysicsLogic(false);
}

Routine RunnerAnimationLogic::SwapRoutine() {
  co_await WaitSeconds{swapDuration};
  Resume();
  if (myPhysicsLogic) myPhysicsLogic->ResumePhysicsLogic();
}

}  // namespace quobble
