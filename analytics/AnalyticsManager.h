#pragma once
// Composes the game's analytics events from the player record and the
// director's figures of the last run, and hands them to the scene's sink.
// The operations are shared (static): each finds the scene's manager and
// does nothing when there is none, or when there is no director to read.
//
// Every event starts with the common parameters "PlayerVersion" (text),
// "RealTime" (double, s: age of the player record), "GameTime" (float, s:
// total run time) and "Run" (int: runs started), then its own.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsSink.h"
#include "core/SingleInstance.h"

namespace quobble {

class AnalyticsManager : public SingleInstance<AnalyticsManager> {
 public:
  static constexpr const char* kLogFile = "analytics.jsonl";  // in the data folder

  // [SECTION] Authored values (set in the scene before activation).
  // Where events go; without one, creation installs the JSON-lines file sink.
  std::unique_ptr<AnalyticsSink> sink;

  // "RunComplete": the last run's time, distance, powerup and lose point.
  static void sendRunStats();
  // "DeathStat": the run's death times and distances, comma separated.
  static void sendDeathStats();
  // "SkinUnlock" with the skin's ID.
  static void skinUnlock(const std::string& skinName);
  // "Milestone", once per record: the first powerup roll.
  static void milestone_powerup();
  // "Milestone" with "SkinID", once per record: the first skin unlocked.
  static void milestone_skin(const std::string& skinID);

  // The items joined with "," and nothing else; "" for none.
  static std::string ListToString(const std::vector<std::string>& items);
  static std::string Version();
  static double RealTimeInvestment();  // s
  static float GameplayTime();         // s

  void OnCreate() override;

 private:
  // A new event with the common parameters; nothing when no sink or director is there.
  static std::optional<AnalyticsEvent> Compose(const char* name);
  static void Send(const AnalyticsEvent& event);
};

}  // namespace quobble
