#pragma once
// The post-game stretch after a run. The runner, running on its own, picks up
// one medal for every 10 m of the finished run, laid at random over the floor
// (never on the last four columns); two labels show the run's distance and
// time; a counter over the runner tallies the pick-ups, shown doubled. The
// exit line pays the doubled tally into the record. Its entrance and exit
// lines are PostgameTriggers that point at it.

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Routine.h"
#include "terrain/BlockPattern.h"

namespace quobble {

class ObjectTemplate;
class SceneObject;
class UIText;
class SmoothCounterLogic;
class UILogic;

class BlockPattern_Postgame : public BlockPattern {
 public:
  // [SECTION] Authored values.
  Transform* stat1Pos = nullptr;                      // distance label anchor
  Transform* stat2Pos = nullptr;                      // time label anchor
  const ObjectTemplate* medalTemplate = nullptr;      // a medal pick-up
  const ObjectTemplate* collectedTemplate = nullptr;  // the tally counter over the runner
  float collectedChangeSpeed = 1.0f;                  // s, the counter's roll to a new value
  float medalVerticalOffset = 0.5f;                   // world units above the floor block
  float collectedVerticalOffset = 1.6f;               // world units above the runner

  // [SECTION] State of the current pass.
  SceneObject* collectedInstance = nullptr;
  UIText* collectedText = nullptr;
  SmoothCounterLogic* collectedSCL = nullptr;
  UILogic* UIL = nullptr;
  int currentCollected = 0;  // medals picked up on this pass, times the reward multiplier

  // Called by the exit line: pays out the doubled tally.
  void ExitPostgame();
  // Called by a medal of this pattern when the runner picks it up.
  void collectMedal();
  // Exits crossed since creation (every one pays what was collected on its pass).
  int ExitCount() const { return exitCount; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The terrain manager's medal and counter templates, where this
  // pattern has none of its own.
  void TakeAuthoredTemplates();
  Routine SpawnMedalsRoutine(int count);
  void SpawnMedal();
  void SpawnCollectedObject();
  void SpawnPostgameStat(Transform* attachObject, const std::string& displayString);
  void ReturnCounter();

  int exitCount = 0;
  int shownCollected = -1;  // the number the counter's text shows now
  // Medals laid on this pass; those still lying when the stretch scrolls away
  // go back to the pool with it. Keeps its storage from pass to pass.
  std::vector<SceneObject*> medals;
};

}  // namespace quobble
