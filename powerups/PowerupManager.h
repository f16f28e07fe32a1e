#pragma once
// The powerup manager: the catalogue of nine single powerups and 33 pairs,
// the effect flags the active entry switches (read by the director, the smash
// cycle, the terrain and the medal tally), the roll that chooses the next
// run's powerup, the crush-zone markers on kill blocks and the particle
// attachments on ceiling blocks.
//
// [SECTION] index of the sources:
//   PowerupManager.cpp           catalogue, enable, current powerup
//   PowerupManager_Roll.cpp      the roll and its display routine
//   PowerupManager_Markers.cpp   crush-zone markers and block attachments

#include <memory>
#include <string>
#include <vector>

#include "camera_fx/VFX_BlockAttachmentLogic.h"
#include "core/SingleInstance.h"
#include "platform/AnimationCurve.h"
#include "platform/Math.h"
#include "powerups/Powerup.h"
#include "terrain/SurfaceType.h"

namespace quobble {

class PowerupManager : public SingleInstance<PowerupManager> {
 public:
  using attachType = VFX_BlockAttachmentLogic::attachType;

  PowerupManager() = default;
  ~PowerupManager() override;

  // [SECTION] Effect flags; these are the values with no powerup active.
  bool EasyUpper = false;                // mark the ceiling's crush zones
  bool EasyLower = false;                // mark the floor's crush zones
  bool FullStop = false;                 // the runner may slow down to speed 0
  float CrushIntervalMultiplier = 1.0f;  // of the regular part of the smash gap
  int BonusHearts = 0;                   // hearts over the normal maximum
  int CrushDelay = 0;                    // s of extra pause before the smash after a death
  float RewardMultiplier = 1.0f;         // medals counted per medal collected

  // [SECTION] Authored values (set in the scene before activation).
  std::string NormalSprite;       // the slow-down control's normal picture
  std::string FullStopSprite;     // its picture while Full Stop is active
  float rollTime = 5.0f;          // s, scaled: length of the roll animation
  AnimationCurve rollSpeedCurve;  // flicker speed over the animation, sampled at 0..1
  float rollSpeed = 5.0f;         // scale of the flicker speed
  const ObjectTemplate* killmarkerTemplate = nullptr;  // carries a KillMarkerLogic
  std::string mark_flat;
  std::string mark_slopeDown4Q;
  std::string mark_slopeDown2Q;
  std::string mark_slopeUp4Q;
  std::string mark_slopeUp2Q;
  const ObjectTemplate* jammedUpTemplate = nullptr;     // carries a VFX_BlockAttachmentLogic
  const ObjectTemplate* stickyGearsTemplate = nullptr;  // carries a VFX_BlockAttachmentLogic
  Vec3 offset;  // of an attachment from its block's surface middle, world units

  // [SECTION] Catalogue.
  const std::vector<std::unique_ptr<Powerup>>& PowerupList() const { return powerupList; }
  const std::vector<std::unique_ptr<Powerup>>& DualPowerupList() const { return dualPowerupList; }
  // Builds both lists and gives the entries their icons.
  void InitPowerups();
  // The active entry (single or pair), or none.
  Powerup* CurrentPowerup() const { return currentPowerup; }

  // [SECTION] The roll (PowerupManager_Roll.cpp).
  // Switches the current powerup off, chooses, activates and shows a new one.
  void RollPowerup();
  // Switches the current powerup off and empties the menu button.
  void SetNoPowerup();
  bool IsRolling() const { return isRolling; }
  // The catalogue index whose menu icon the roll animation shows now.
  int ShownIndex() const { return shownIndex; }

  // [SECTION] Markers and attachments (PowerupManager_Markers.cpp).
  // Blocks' effects that are enabled now; each adds and removes itself.
  std::vector<VFX_BlockAttachmentLogic*> attachmentList;
  void SpawnKillMarker(SceneObject* attachment, SurfaceType surfaceType, bool topBlock);
  void SpawnJammedUp(SceneObject* attachment);
  void SpawnStickGears(SceneObject* attachment);
  void playAttached(attachType at);
  void stopAttached(attachType at);
  bool shouldPlayWhenEnabled(attachType at) const { return at == currentAttachVFX; }
  attachType CurrentAttachVFX() const { return currentAttachVFX; }
  // The marker sprite of a kill block by its surface and side.
  const std::string& MarkerSprite(SurfaceType surfaceType, bool topBlock) const;

  // [SECTION] Engine hooks.
  void OnEnable() override;

 private:
  Powerup* Choose();
  Powerup* FirstFullStop() const;
  bool FixedRollOn() const;
  bool HasSprite(const std::string& name) const;
  void SpawnAttachment(const ObjectTemplate* recipe, SceneObject* attachment);
  Routine DelayedInit();
  Routine RollRoutine();
  Routine stopAttachedDelay(attachType at, float delay);

  std::vector<std::unique_ptr<Powerup>> powerupList;      // the nine, in catalogue order
  std::vector<std::unique_ptr<Powerup>> dualPowerupList;  // the 33 pairs
  Powerup* currentPowerup = nullptr;
  bool initialized = false;  // the catalogue has been built
  bool isRolling = false;    // the roll animation runs
  float rollTimer = 0.0f;    // s into the current roll animation
  int shownIndex = 0;        // 0..8
  int debugRollIndex = 0;    // next index of the debug fixed roll, 0..8
  attachType currentAttachVFX = attachType::none;
};

}  // namespace quobble
