#pragma once
// Watches the director from the outside and counts what a run summary, a
// scenario test or a benchmark wants to know: the states entered in order,
// runs started and finished, revives, and the record's statistics since start.

#include <vector>

#include "core/GameManager.h"
#include "platform/Component.h"

namespace quobble {

class RunMonitor : public Component {
 public:
  const std::vector<GameState>& States() const { return states; }
  int RunsStarted() const { return runsStarted; }
  int RunsFinished() const { return runsFinished; }
  int Revives() const { return revives; }
  // Statistics gained since the monitor started.
  int Deaths() const;
  int CloseCalls() const;
  int Avoids() const;

  void OnFirstFrame() override;
  void LateUpdate() override;

 private:
  std::vector<GameState> states;  // every state entered, the first one included
  int runsStarted = 0;
  int runsFinished = 0;
  int revives = 0;
  bool revivedThisRun = false;
  PlayerSave startRecord;
};

}  // namespace quobble
