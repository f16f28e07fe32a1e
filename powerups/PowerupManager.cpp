/*
 * Builds the catalogue on the first enable and starts a roll on every enable, once the GameManager
 * is ready. Singles and pairs come from one factory table, so its order fixes the catalogue
 * indices that the roll and the heart check use. Icons are assigned last, by looking up sprite
 * names made from each entry's ID.
 */
#include "powerups/PowerupManager.h"

#include <array>

#include "core/GameManager.h"
#include "powerups/DualPowerup.h"
#include "powerups/Powerup_DoubleTrouble.h"
#include "powerups/Powerup_Duplicate.h"
#include "powerups/Powerup_FullStop.h"
#include "powerups/Powerup_HighCrushZone.h"
#include "powerups/Powerup_JammedUp.h"
#include "powerups/Powerup_LowCrushZone.h"
#include "powerups/Powerup_OhBabyATriple.h"
#include "powerups/Powerup_StickyGears.h"
#include "powerups/Powerup_UnoMas.h"
#include "skins/SpriteManager.h"

namespace quobble {
namespace {

using Factory = std::unique_ptr<Powerup> (*)(PowerupManager&);

// Each call creates a new object, which lets every pair own its members instead of sharing those
// in powerupList.
template <typename T>
std::unique_ptr<Powerup> Make(PowerupManager& manager) {
  return std::make_unique<T>(manager);
}

// The catalogue order of the single powerups.
constexpr std::array<Factory, 9> kSingles = {
    Make<Powerup_HighCrushZone>, Make<Powerup_LowCrushZone>, Make<Powerup_FullStop>,
    Make<Powerup_StickyGears>,   Make<Powerup_UnoMas>,       Make<Powerup_DoubleTrouble>,
    Make<Powerup_OhBabyATriple>, Make<Powerup_JammedUp>,     Make<Powerup_Duplicate>,
};

// Catalogue indices of the three heart powerups, which never pair with each
// other: both would write BonusHearts.
bool IsHeartPowerup(std::size_t index) { return index >= 4 && index <= 6; }

constexpr const char* kMenuIconPrefix = "mainmenu_powerup_";
constexpr const char* kGameIconPrefix = "gameplay_powerup_";

}  // namespace

PowerupManager::~PowerupManager() = default;

// The catalogue must exist before the routine starts, because RollPowerup() asserts it. It is
// built only once, so re-enabling keeps currentPowerup valid.
void PowerupManager::OnEnable() {
  if (!initialized) {
    InitPowerups();
    initialized = true;
  }
  StartRoutine(DelayedInit());
}

// Choose() reads the player's save through the GameManager to decide on the guaranteed first Full
// Stop, so the roll waits until that object exists and is initialized.
Routine PowerupManager::DelayedInit() {
  co_await WaitUntil{[] {
    const GameManager* director = GameManager::Instance();
    return director && director->Initialized();
  }};
  RollPowerup();
}

// Clearing the lists destroys their entries, so currentPowerup must not point into them when this
// is called. Nine singles give 36 pairs, less the 3 heart-heart ones.
void PowerupManager::InitPowerups() {
  powerupList.clear();
  dualPowerupList.clear();
  for (Factory make : kSingles) powerupList.push_back(make(*this));
  // Every unordered pair of two different singles but the heart-heart ones,
  // ordered by the first member's position, then the second's: 33 pairs.
  for (std::size_t i = 0; i < kSingles.size(); ++i)
    for (std::size_t j = i + 1; j < kSingles.size(); ++j)
      if (!(IsHeartPowerup(i) && IsHeartPowerup(j)))
        dualPowerupList.push_back(
            std::make_unique<DualPowerup>(*this, kSingles[i](*this), kSingles[j](*this)));

  // An entry whose ID has no matching sprite keeps its empty icon name; "fullstop" looks for
  // "mainmenu_powerup_fullstop".
  for (const std::unique_ptr<Powerup>& p : powerupList) {
    if (HasSprite(kMenuIconPrefix + p->ID())) p->SetMenuSprite(kMenuIconPrefix + p->ID());
    if (HasSprite(kGameIconPrefix + p->ID())) p->SetGameSprite(kGameIconPrefix + p->ID());
  }
  // Returns an empty name for a missing sprite, since a pair's setters take both icons at once and
  // one may exist without the other.
  const auto icon = [this](const char* prefix, const Powerup& p) {
    const std::string name = prefix + p.ID();
    return HasSprite(name) ? name : std::string();
  };
  for (const std::unique_ptr<Powerup>& entry : dualPowerupList) {
    // The cast holds because this function puts only DualPowerup objects in the list.
    auto& pair = static_cast<DualPowerup&>(*entry);
    pair.SetMenuSprite(icon(kMenuIconPrefix, pair.P1()), icon(kMenuIconPrefix, pair.P2()));
    pair.SetGameSprite(icon(kGameIconPrefix, pair.P1()), icon(kGameIconPrefix, pair.P2()));
  }
}

bool PowerupManager::HasSprite(const std::string& name) const {
  // Without the sprite lookup (a scene without pictures) no icon exists.
  SpriteManager* sprites = SpriteManager::Instance();
  return sprites && sprites->HasSprite(name);
}

}  // namespace quobble
