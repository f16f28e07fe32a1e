#pragma once
// Watches the director from the outside and counts what a run summary, a
// scenario test or a benchmark wants to know: the states entered in order,
// runs started and finished, revives, the record's statistics since start,
// the smash poses by width and how far a pose effect strayed from the figure.

#include <array>
#include <vector>

#include "core/GameManager.h"
#include "platform/Component.h"
#include "runner/RunnerSpaceLogic.h"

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
  // Smash poses set at this width since the monitor was enabled.
  int Poses(widthType width) const { return poses[std::size_t(width)]; }
  // The largest distance seen between a smash's pose effect (less the
  // director's offset) and the runner's figure while the pose was held,
  // world units; 0 before the first.
  float PoseEffectMaxOffset() const { return poseEffectMaxOffset; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void LateUpdate() override;

 private:
  void OnPoseStruck(widthType width) { ++poses[std::size_t(width)]; }
  void MeasurePoseEffect(const GameManager& director);

  std::vector<GameState> states;  // every state entered, the first one included
  int runsStarted = 0;
  int runsFinished = 0;
  int revives = 0;
  bool revivedThisRun = false;
  PlayerSave startRecord;
  std::array<int, 3> poses{};  // by widthType
  float poseEffectMaxOffset = 0.0f;
};

}  // namespace quobble
