#pragma once
// The skin catalogue and the player's ownership of skins. Ownership lives in
// the director's player record (`unlockedSkinIDs`, `selectedSkin`,
// `selectedTrail`, `coins`); this manager answers questions about it, grants
// skins, sells them for medals and dresses the runner.
//
// A runner skin is a named skin of the runner's skeleton data: the catalogue
// entry's `skeletonName` picks one. Every runner the director registers is
// dressed in the selected skin before it is first drawn (checked after every
// frame's updates).

#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Culture.h"
#include "platform/Event.h"
#include "skins/SkinData.h"

namespace quobble {

class PlayerSave;
class RunnerAnimationLogic;
class SkeletonData;
struct Skin;

class SkinManager : public SingleInstance<SkinManager> {
 public:
  static constexpr const char* kDefaultSkinName = "Base";

  // Raised after a skin's ownership changed, with its ID.
  static inline Event<const std::string&> OnSkinLockChange;
  // Raised after ApplySkin dressed the runner, with the skeleton skin it put
  // on; the menu's skin preview shows it.
  static inline Event<const Skin*> OnSkinApplied;

  // [SECTION] Authored values (set in the scene before activation).
  // The runner's skeleton data with every skin; must hold "Base".
  std::shared_ptr<const SkeletonData> skeletonDataAsset;

  // [SECTION] State.
  std::vector<SkinData> skinDataList;          // the catalogue, in its fixed order
  const SkeletonData* skeletonData = nullptr;  // from the asset on creation
  const Skin* defaultSkin = nullptr;           // "Base", used when a skin is missing
  bool initialized = false;                    // the catalogue has been built

  int TotalSkinCount() const { return static_cast<int>(skinDataList.size()); }
  // The first catalogue entry with this ID, or nullptr.
  const SkinData* GetSkinData(const std::string& id) const;
  // The skeleton skin of the skin `id`; defaultSkin when the ID or its
  // skeleton skin is unknown.
  const Skin* GetSkin(const std::string& id) const;
  // Owned: in the record, or a skin that everyone owns from the start.
  bool IsUnlocked(const std::string& id) const;
  void UnlockSkin(const std::string& id);
  // Takes a skin away again; for tools, no game flow calls it.
  void RelockSkin(const std::string& id);
  int UnlockCount() const;
  // "{0}/{1}": owned and total, for example "5/27", in the culture's digits.
  std::string OwnedTotal(const Culture& culture) const;
  // The nearest distance skin still locked whose requirement (m) is at least
  // `distance`: its requirement, or -1 when none is left; its ID, or "".
  float GetNextUnlockRequirement(float distance) const;
  std::string GetNextUnlockID(float distance) const;
  // Buys a locked currency skin when the record holds enough medals: pays,
  // unlocks and selects it. False (nothing changes) otherwise.
  bool BuySkin(const std::string& id);
  // Dresses the main runner in the skin `id` with the trail `trailID` and
  // remembers both as selected; `playAnimation` plays the skin change,
  // `pausePhysics` holds the runner still while it plays.
  void ApplySkin(const std::string& id, const std::string& trailID, bool playAnimation,
                 bool pausePhysics);

  // [SECTION] Engine hooks.
  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void BuildCatalogue();
  const SkinData* NextDistanceSkin(float distance) const;
  void GrantEarnedSkins();
  Routine InitSkin();
  static void Dress(RunnerAnimationLogic* runner, const Skin* skin, bool playAnimation,
                    bool pausePhysics);
  static PlayerSave* Record();

  // The runner object last dressed: a runner handed out again by the pool
  // still wears it, so only a new object (or a new choice) is dressed.
  const RunnerAnimationLogic* dressedRunner = nullptr;
};

}  // namespace quobble
