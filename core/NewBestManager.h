#pragma once
// The record in the world: a flag stands on the floor at the record's best
// distance for the whole of a run, and the first time the runner goes past
// it the run celebrates once: "NEW BEST!" follows the runner, the new-best
// sting plays and the distance bar's best marker bursts. Records under
// kMinimumBest get no flag, and a run that starts with the tutorial neither
// shows the flag nor celebrates.

#include "core/SingleInstance.h"
#include "platform/Math.h"

namespace quobble {

class BlockPattern;
class ObjectTemplate;
class PlayerSave;

class NewBestManager : public SingleInstance<NewBestManager> {
 public:
  static constexpr float kMinimumBest = 50.0f;  // m

  // [SECTION] Authored values (set in the scene).
  const ObjectTemplate* FlagTemplate = nullptr;  // the flag standing on the track
  Vec3 flagOffset{0.0f, 1.0f, 2.0f};             // world units, floor block to the flag's middle
  Vec3 textOffset{0.0f, 1.25f, 0.0f};            // world units, runner to the text
  float textFadeIn = 0.125f;                     // s, real
  float textHold = 1.5f;                         // s, game
  float textFadeOut = 0.25f;                     // s, real

  // Called by the director as a run begins, before its first pattern is laid:
  // takes the best distance and the lifetime distance of the start line from
  // the record as it stands then.
  void BeginRun(const PlayerSave& record, bool tutorial);
  // Called as the run ends: the flag goes back to the pool.
  void EndRun();

  // The run distance of the flag (m); 0 when this run has none.
  float FlagDistance() const { return armed ? best : 0.0f; }
  SceneObject* Flag() const { return flag; }
  // The runner has gone past the record in this run.
  bool Beaten() const { return beaten; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnPatternSpawned(BlockPattern* pattern, float distance, float length);
  void Celebrate();

  float best = 0.0f;           // m, run distance of the record at the run's start
  float startLifetime = 0.0f;  // m, lifetime in-game distance of the start line
  bool armed = false;          // this run has a flag to beat
  bool beaten = false;
  SceneObject* flag = nullptr;  // pooled; null until its pattern is laid
};

}  // namespace quobble
