// The visible side of the crush powerups: the marker a marked kill block asks
// for when it is enabled, and the particle attachments of ceiling blocks that
// glow while Sticky Gears adds its waiting time after a smash and while
// Jammed Up adds its pause after a death.

#include "core/GlobalSettings.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "powerups/PowerupManager.h"
#include "terrain/KillMarkerLogic.h"

namespace quobble {

const std::string& PowerupManager::MarkerSprite(SurfaceType surfaceType, bool topBlock) const {
  // A ceiling block's marker is drawn flipped vertically, so its slopes take
  // the picture of the opposite direction.
  switch (surfaceType) {
    case SurfaceType::flat: return mark_flat;
    case SurfaceType::halfUp: return topBlock ? mark_slopeDown2Q : mark_slopeUp2Q;
    case SurfaceType::fullUp: return topBlock ? mark_slopeDown4Q : mark_slopeUp4Q;
    case SurfaceType::halfDown: return topBlock ? mark_slopeUp2Q : mark_slopeDown2Q;
    case SurfaceType::fullDown: return topBlock ? mark_slopeUp4Q : mark_slopeDown4Q;
  }
  return mark_flat;
}

void PowerupManager::SpawnKillMarker(SceneObject* attachment, SurfaceType surfaceType,
                                     bool topBlock) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !attachment) return;
  SceneObject* marker =
      pool->Spawn(killmarkerTemplate, attachment->transform.Position(), 0.0f, Level::Root());
  if (!marker) return;
  if (auto* logic = marker->GetComponent<KillMarkerLogic>())
    logic->SetKillMarker(attachment, MarkerSprite(surfaceType, topBlock), topBlock);
}

void PowerupManager::SpawnJammedUp(SceneObject* attachment) {
  SpawnAttachment(jammedUpTemplate, attachment);
}

void PowerupManager::SpawnStickGears(SceneObject* attachment) {
  SpawnAttachment(stickyGearsTemplate, attachment);
}

void PowerupManager::SpawnAttachment(const ObjectTemplate* recipe, SceneObject* attachment) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !attachment) return;
  // The template's own rotation: the effect's emitters point down from the ceiling.
  SceneObject* effect = pool->Spawn(recipe, attachment->transform.Position(), Level::Root());
  if (!effect) return;
  if (auto* logic = effect->GetComponent<VFX_BlockAttachmentLogic>())
    logic->SetVFX(attachment, offset);
}

void PowerupManager::playAttached(attachType at) {
  currentAttachVFX = at;
  const bool longerInterval = CrushIntervalMultiplier > 1.0f;
  const bool crushDelay = CrushDelay > 0;
  for (VFX_BlockAttachmentLogic* attachment : attachmentList)
    if (attachment->attachmentType == at && attachment->ps && (longerInterval || crushDelay) &&
        !attachment->ps->IsPlaying())
      attachment->ps->Play();
  // The effect lasts as long as the extra waiting time it stands for: 3 s
  // per multiplier step over 1, and the crush delay's seconds.
  if (longerInterval)
    StartRoutine(
        stopAttachedDelay(at, (CrushIntervalMultiplier - 1.0f) * GlobalSettings::smashInterval));
  if (crushDelay) StartRoutine(stopAttachedDelay(at, float(CrushDelay)));
}

void PowerupManager::stopAttached(attachType at) {
  // Stopping one type leaves the other type's late joiners alone.
  if (at == attachType::none || at == currentAttachVFX) currentAttachVFX = attachType::none;
  for (VFX_BlockAttachmentLogic* attachment : attachmentList)
    if ((at == attachType::none || attachment->attachmentType == at) && attachment->ps)
      attachment->ps->Stop();
}

Routine PowerupManager::stopAttachedDelay(attachType at, float delay) {
  co_await WaitSeconds{delay};
  stopAttached(at);
}

}  // namespace quobble
