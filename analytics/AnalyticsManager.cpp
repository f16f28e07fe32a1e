/*
 * Builds each analytics event in two stages: Compose makes one with the common parameters, or
 * nothing, then the calling operation adds its own parameters and passes it to Send. A filled
 * result also proves that a director exists, so the run and death senders dereference
 * GameManager::Instance() afterwards without a test. The milestone operations write to the player
 * save as well, setting the flag that stops a repeat.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/AnalyticsSink_JsonLines.h"
#include "core/GameManager.h"
#include "platform/Scene.h"

#ifndef QUOBBLE_VERSION
#define QUOBBLE_VERSION "0.0.0"
#endif

namespace quobble {

void AnalyticsManager::OnCreate() {
  // A sink assigned before creation is kept, which is how a recording sink takes the place of the
  // file.
  if (!sink) sink = std::make_unique<AnalyticsSink_JsonLines>(GetScene().files.PathOf(kLogFile));
}

std::string AnalyticsManager::Version() { return QUOBBLE_VERSION; }

double AnalyticsManager::RealTimeInvestment() {
  const GameManager* director = GameManager::Instance();
  if (!director) return 0.0;
  // Both times must be local seconds since the epoch: a record made at 1000 and read at 1600 gives
  // 600. Nothing clamps the result, so a clock set back before the creation time gives a negative
  // age.
  return PlayerSave::LocalSecondsSinceEpoch() - director->currentPlayerSave.realTimeCreation;
}

float AnalyticsManager::GameplayTime() {
  const GameManager* director = GameManager::Instance();
  return director ? director->currentPlayerSave.stat_time_total : 0.0f;
}

// The comma goes before each item but the first, so "a", "", "b" gives "a,,b": an empty item keeps
// its place. Commas inside an item are not escaped.
std::string AnalyticsManager::ListToString(const std::vector<std::string>& items) {
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += ',';
    joined += items[i];
  }
  return joined;
}

std::optional<AnalyticsEvent> AnalyticsManager::Compose(const char* name) {
  const AnalyticsManager* manager = Instance();
  const GameManager* director = GameManager::Instance();
  if (!manager || !manager->sink || !director) return std::nullopt;
  std::optional<AnalyticsEvent> event(std::in_place);
  event->name = name;
  event->Add("PlayerVersion", Version());
  event->Add("RealTime", RealTimeInvestment());
  event->Add("GameTime", GameplayTime());
  event->Add("Run", static_cast<int>(director->currentPlayerSave.runs));
  return event;
}

void AnalyticsManager::Send(const AnalyticsEvent& event) {
  if (AnalyticsManager* manager = Instance(); manager && manager->sink) manager->sink->Send(event);
}

void AnalyticsManager::sendRunStats() {
  std::optional<AnalyticsEvent> event = Compose("RunComplete");
  if (!event) return;
  const GameManager& director = *GameManager::Instance();
  event->Add("RunTime", director.lastRunTime);
  event->Add("RunDist", director.lastRunDist);
  event->Add("Powerup",
             director.lastRunPowerup.empty() ? std::string("None") : director.lastRunPowerup);
  event->Add("LoseTime", director.lastRunLoseTime);
  event->Add("LoseDist", director.lastRunLoseDist);
  Send(*event);
}

void AnalyticsManager::sendDeathStats() {
  std::optional<AnalyticsEvent> event = Compose("DeathStat");
  if (!event) return;
  const GameManager& director = *GameManager::Instance();
  event->Add("DeathTimes", ListToString(director.deathTimeList));
  event->Add("DeathDistances", ListToString(director.deathDistList));
  Send(*event);
}

void AnalyticsManager::skinUnlock(const std::string& skinName) {
  std::optional<AnalyticsEvent> event = Compose("SkinUnlock");
  if (!event) return;
  event->Add("SkinName", skinName);
  Send(*event);
}

// A milestone's flag is set only with the event sent: without a manager or its
// sink the record still owes the milestone, and the next chance sends it.
void AnalyticsManager::milestone_powerup() {
  GameManager* director = GameManager::Instance();
  if (!director || director->currentPlayerSave.milestonePowerup) return;
  std::optional<AnalyticsEvent> event = Compose("Milestone");
  if (!event) return;
  director->currentPlayerSave.milestonePowerup = true;
  Send(*event);
}

// Shares the event name with milestone_powerup but has its own flag, so one does not use up the
// other; "SkinID" tells the two events apart.
void AnalyticsManager::milestone_skin(const std::string& skinID) {
  GameManager* director = GameManager::Instance();
  if (!director || director->currentPlayerSave.milestoneSkin) return;
  std::optional<AnalyticsEvent> event = Compose("Milestone");
  if (!event) return;
  director->currentPlayerSave.milestoneSkin = true;
  event->Add("SkinID", skinID);
  Send(*event);
}

}  // namespace quobble
