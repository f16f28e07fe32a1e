// The roll: the choice of the next run's powerup (the first roll on a new
// record is always Full Stop; the debug fixed roll walks the singles in
// order; otherwise a single, replaced by a pair 30 % of the time), and the
// animation that flickers through the icons on the menu button before it
// settles on the choice, which is active from the moment of the roll.

#include <cassert>

#include "analytics/AnalyticsManager.h"
#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "powerups/DualPowerup.h"
#include "powerups/PowerupManager.h"
#include "powerups/Powerup_FullStop.h"
#include "ui/Menu_PowerupButtonLogic.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

Menu_PowerupButtonLogic* Button() {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->powerupButtonRoller : nullptr;
}

}  // namespace

void PowerupManager::RollPowerup() {
  assert(initialized && "the catalogue is built when the manager is enabled");
  SetNoPowerup();
  Powerup* choice = Choose();
  AnalyticsManager::milestone_powerup();
  choice->Activate();
  currentPowerup = choice;
  // A roll during the animation restarts its clock; it ends on this choice.
  if (isRolling)
    rollTimer = 0.0f;
  else
    StartRoutine(RollRoutine());
}

Powerup* PowerupManager::Choose() {
  GameManager* director = GameManager::Instance();
  if (director && !director->currentPlayerSave.rolledPowerup) {
    director->currentPlayerSave.rolledPowerup = true;
    return FirstFullStop();
  }
  if (FixedRollOn()) {
    Powerup* choice = powerupList[std::size_t(debugRollIndex)].get();
    debugRollIndex = (debugRollIndex + 1) % int(powerupList.size());
    return choice;
  }
  // Both draws are always made, so the seeded sequence does not depend on the
  // first one.
  Powerup* choice = powerupList[std::size_t(GetRandom().Range(0, int(powerupList.size())))].get();
  if (GetRandom().Value() < GlobalSettings::dualPowerupChance)
    choice = dualPowerupList[std::size_t(GetRandom().Range(0, int(dualPowerupList.size())))].get();
  return choice;
}

Powerup* PowerupManager::FirstFullStop() const {
  for (const std::unique_ptr<Powerup>& p : powerupList)
    if (dynamic_cast<Powerup_FullStop*>(p.get())) return p.get();
  return powerupList.front().get();
}

bool PowerupManager::FixedRollOn() const {
  const GameManager* director = GameManager::Instance();
  return director && director->FixedRoll;
}

void PowerupManager::SetNoPowerup() {
  if (currentPowerup) {
    currentPowerup->Deactivate();
    currentPowerup = nullptr;
  }
  if (Menu_PowerupButtonLogic* button = Button()) button->SetEmpty();
}

Routine PowerupManager::RollRoutine() {
  isRolling = true;
  float accumulator = 0.0f;  // flicker progress; the icon changes each time it passes 1
  const int count = int(powerupList.size());
  shownIndex = GetRandom().Range(0, count);
  rollTimer = 0.0f;
  while (rollTimer < rollTime && !FixedRollOn()) {
    const float dt = GetTime().deltaTime;
    accumulator += dt * rollSpeedCurve.Evaluate(rollTimer / rollTime) * rollSpeed;
    if (accumulator > 1.0f) {
      accumulator = 0.0f;
      shownIndex = GetRandom().Range(0, count);
    }
    if (Menu_PowerupButtonLogic* button = Button())
      button->ShowRolling(*powerupList[std::size_t(shownIndex)]);
    rollTimer += dt;
    co_await NextFrame{};
  }
  if (Menu_PowerupButtonLogic* button = Button()) {
    if (currentPowerup) button->ShowResult(*currentPowerup);
    button->InitText();
  }
  isRolling = false;
}

}  // namespace quobble
