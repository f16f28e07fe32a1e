#include "skins/TrailManager.h"

#include "camera_fx/ParticleLogic_Step.h"
#include "camera_fx/VFX_WaveDistanceEmitter.h"
#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/anim/SkeletonGhost.h"
#include "platform/render/TrailRenderer.h"
#include "runner/RunnerAnimationLogic.h"
#include "skins/TrailFollower.h"

namespace quobble {
namespace {

Transform* AnchorOf(const RunnerAnimationLogic& ral, TrailManager::attachType point) {
  using attachType = TrailManager::attachType;
  switch (point) {
    case attachType::head: return ral.ref_Head;
    case attachType::lleg: return ral.ref_LLeg;
    case attachType::rleg: return ral.ref_RLeg;
    case attachType::larm: return ral.ref_LArm;
    case attachType::rarm: return ral.ref_RArm;
    case attachType::hip: return ral.ref_Hip;
    case attachType::torso:
    case attachType::none: break;
  }
  return ral.ref_Torso;
}

void Switch(Component* c, bool on) {
  if (c) c->SetEnabled(on);
}

}  // namespace

void TrailManager::OnCreate() {
  attachmentList.clear();
  for (const auto& t : ghostList) attachmentList.push_back(&t);
  for (const auto& t : gridList) attachmentList.push_back(&t);
  for (const auto& t : particleList) attachmentList.push_back(&t);
  for (const auto& t : stepList) attachmentList.push_back(&t);
  for (const auto& t : trailList) attachmentList.push_back(&t);
}

RunnerAnimationLogic* TrailManager::MainRunner() {
  const GameManager* director = GameManager::Instance();
  return director ? director->MainRunnerAnimationLogic() : nullptr;
}

void TrailManager::ApplyAttachment(const std::string& id) {
  if (id.empty()) {
    RemoveAllAttachments();
    return;
  }
  const trailAttachment* found = nullptr;
  for (const trailAttachment* t : attachmentList) {
    if (t->trailID != id) continue;
    found = t;
    break;
  }
  ApplyAttachment(found);
}

void TrailManager::RemoveAllAttachments() {
  current = nullptr;
  RunnerAnimationLogic* ral = MainRunner();
  if (ral) {
    if (ral->ghost) ral->ghost->ghostingEnabled = false;
    for (TrailRenderer* tr :
         {ral->tr_Head, ral->tr_Torso, ral->tr_RArm, ral->tr_LArm, ral->tr_RLeg, ral->tr_LLeg})
      Switch(tr, false);
  }
  if (curParticleInst) {
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(curParticleInst);
    curParticleInst = nullptr;
  }
  if (ral) {
    Switch(ral->pls_left, false);
    Switch(ral->pls_right, false);
    Switch(ral->waveEmitter, false);
  }
}

void TrailManager::ApplyAttachment(const trailAttachment* ta) {
  RemoveAllAttachments();
  RunnerAnimationLogic* ral = MainRunner();
  if (!ta || !ral) return;
  current = ta;
  switch (ta->tType) {
    case trailType::ghost: {
      const auto& g = static_cast<const trailAttachment_Ghost&>(*ta);
      if (!ral->ghost) return;
      ral->ghost->ghostingEnabled = true;
      ral->ghost->spawnInterval = g.creationInterval;
      ral->ghost->maximumGhosts = g.ghostCount;
      ral->ghost->fadeSpeed = g.fadeSpeed;
      ral->ghost->color = g.ghostColor;
      ral->ghost->Initialize();
      return;
    }
    case trailType::trail: static_cast<const trailAttachment_Trail&>(*ta).Apply(*ral); return;
    case trailType::particle: {
      const auto& p = static_cast<const trailAttachment_Particle&>(*ta);
      Transform* anchor = AnchorOf(*ral, p.attachPoint);
      ObjectPool* pool = ObjectPool::Instance();
      if (!anchor || !pool || !p.effectTemplate) return;
      curParticleInst = pool->Spawn(p.effectTemplate, anchor->Position(), 0.0f, anchor);
      // An effect with a follower trails behind its body part from the level
      // instead of riding on it.
      TrailFollower* follower =
          curParticleInst ? curParticleInst->GetComponent<TrailFollower>() : nullptr;
      if (follower) {
        curParticleInst->transform.SetParent(Level::Root());
        follower->followObject = &anchor->Owner();
      }
      return;
    }
    case trailType::step: {
      const auto& st = static_cast<const trailAttachment_Step&>(*ta);
      for (ParticleLogic_Step* foot : {ral->pls_left, ral->pls_right}) {
        if (!foot) continue;
        foot->vfxTemplate = st.effectTemplate;
        foot->SetEnabled(true);
      }
      return;
    }
    case trailType::grid:
      if (ral->waveEmitter) static_cast<const trailAttachment_Grid&>(*ta).Apply(*ral->waveEmitter);
      return;
    case trailType::none: return;
  }
}

void TrailManager::trailAttachment_Grid::Apply(VFX_WaveDistanceEmitter& emitter) const {
  emitter.wavesPerBlock = sectionsPerBlock;
  emitter.colorGradient = colorGradient;
  emitter.waveIntensity_min = intensityMin;
  emitter.waveIntensity_max = intensityMax;
  emitter.waveDuration = duration;
  emitter.waveCurve = animCurve;
  emitter.waveWidth = width;
  // Enabled last: enabling places the first strip by wavesPerBlock.
  emitter.SetEnabled(true);
}

void TrailManager::trailAttachment_Trail::Apply(RunnerAnimationLogic& ral) const {
  trail_head.Apply(ral.tr_Head);
  trail_torso.Apply(ral.tr_Torso);
  trail_larm.Apply(ral.tr_LArm);
  trail_rarm.Apply(ral.tr_RArm);
  trail_lleg.Apply(ral.tr_LLeg);
  trail_rleg.Apply(ral.tr_RLeg);
}

void TrailManager::trailAttachment_Trail::TrailMeta::Apply(TrailRenderer* tr) const {
  if (!tr) return;
  tr->SetEnabled(applyTrail);
  tr->material = trailMat;
  tr->time = trailDuration;
  tr->minVertexDistance = minVertexDist;
  tr->widthMultiplier = trailWidth;
  tr->widthCurve = curveWidth;
  tr->colorGradient = colorGradient;
  tr->numCornerVertices = cornerVerts;
  tr->numCapVertices = endVerts;
}

}  // namespace quobble
