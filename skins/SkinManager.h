#pragma once
// The skin catalogue and the player's ownership of skins. Ownership lives in
// the director's player record (`unlockedSkinIDs`, `selectedSkin`,
// `selectedTrail`, `coins`); this manager answers questions about it, grants
// skins, sells them for medals and dresses the runner.
//
// A runner skin is a named figure of the runner's figure data: the skin's
// `skeletonName` picks one, which names the sprite the runner's figure draws.
// Every runner the director registers is dressed in the selected skin before
// it is first drawn (checked after every frame's updates).

#include <map>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Event.h"
#include "skins/SkinData.h"

namespace quobble {

class PlayerSave;

class SkinManager : public SingleInstance<SkinManager> {
 public:
  // One figure of the runner's figure data.
  struct RunnerSkin {
    std::string name;    // the skin's name in the figure data ("Base", "Tron", ...)
    std::string sprite;  // the atlas sprite the runner's figure draws
  };

  static constexpr const char* kDefaultSkinName = "Base";

  // Raised after a skin's ownership changed, with its ID.
  static inline Event<const std::string&> OnSkinLockChange;

  // [SECTION] Authored values (set in the scene before activation).
  // The runner's figure data: every figure, by name; must hold "Base".
  std::map<std::string, std::string> skeletonDataAsset;

  // [SECTION] State.
  std::vector<SkinData> skinDataList;                  // the catalogue, in its fixed order
  std::map<std::string, RunnerSkin> skeletonData;      // loaded from the asset on creation
  RunnerSkin defaultSkin{kDefaultSkinName, "runner"};  // "Base", used when a skin is missing
  bool initialized = false;                            // the catalogue has been built

  int TotalSkinCount() const { return static_cast<int>(skinDataList.size()); }
  // The first catalogue entry with this ID, or nullptr.
  const SkinData* GetSkinData(const std::string& id) const;
  // The figure of the skin `id`; defaultSkin when the ID or its figure is unknown.
  const RunnerSkin& GetSkin(const std::string& id) const;
  // Owned: in the record, or a skin that everyone owns from the start.
  bool IsUnlocked(const std::string& id) const;
  void UnlockSkin(const std::string& id);
  // Takes a skin away again; for tools, no game flow calls it.
  void RelockSkin(const std::string& id);
  int UnlockCount() const;
  // "{0}/{1}": owned and total, for example "5/27".
  std::string OwnedTotal() const;
  // The nearest distance skin still locked whose requirement (m) is at least
  // `distance`: its requirement, or -1 when none is left; its ID, or "".
  float GetNextUnlockRequirement(float distance) const;
  std::string GetNextUnlockID(float distance) const;
  // Buys a locked currency skin when the record holds enough medals: pays,
  // unlocks and selects it. False (nothing changes) otherwise.
  bool BuySkin(const std::string& id);
  // Dresses the main runner in the skin `id` with the trail `trailID` and
  // remembers both as selected. The figure swaps at once: the runner's
  // figures have no change animation, so `playAnimation` and `pausePhysics`
  // (hold the runner while it plays) have nothing to act on yet.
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
  static void Dress(SceneObject* runner, const RunnerSkin& skin);
  static PlayerSave* Record();

  // The runner object last dressed: a runner handed out again by the pool
  // still wears it, so only a new object (or a new choice) is dressed.
  const SceneObject* dressedRunner = nullptr;
};

}  // namespace quobble
