#pragma once
// The registry of effect templates, and the effects of the smash impact: a
// dust burst and thrown debris at the crush columns in the track view, and a short
// flash. Templates are authored in the scene assembly.

#include <vector>

#include "core/SingleInstance.h"

namespace quobble {

class VFXManager : public SingleInstance<VFXManager> {
 public:
  static constexpr int kMaxImpactColumns = 6;  // crush columns that burst at one impact

  // Spawned by the smash cycle: death, revive, pose; by the landmark's smash
  // trigger: confetti and fireworks; by the skin and medal pick-ups (their
  // collect effects); by the runner's skin change: the skin swap.
  const ObjectTemplate* VFX_Death = nullptr;
  const ObjectTemplate* VFX_Revive = nullptr;
  const ObjectTemplate* VFX_CollectSkin = nullptr;
  const ObjectTemplate* VFX_CollectMedal = nullptr;
  const ObjectTemplate* VFX_Pose = nullptr;
  const ObjectTemplate* VFX_SkinSwap = nullptr;
  const ObjectTemplate* VFX_ConfettiCannon = nullptr;
  std::vector<const ObjectTemplate*> VFX_FireworkList;
  const ObjectTemplate* VFX_Impact = nullptr;  // at each crush column when the ceiling lands
  Color impactFlashColor{1.0f, 1.0f, 1.0f, 1.0f};
  float impactFlashStrength = 0.45f;  // alpha at the start
  float impactFlashTime = 0.18f;      // s, real

  const ObjectTemplate* GetRandomFirework();
  // An effect from the pool at a position, its template's rotation, under the level.
  SceneObject* Spawn(const ObjectTemplate* effect, Vec3 position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSmash();

  std::vector<Transform*> killPoints;  // reused at every impact
};

}  // namespace quobble
