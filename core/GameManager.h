#pragma once
// The director: the game state and run lifecycle, the player record, the one
// runner at a time, the lives of a run, the figures of the last run, the
// placement of skin pick-ups, the difficulty and speed stages and the
// speed-up time modifiers, and the smash cycle.
//
// [SECTION] index of the sources:
//   GameManager.cpp            creation, per-frame update, saving, pause/resume/quit
//   GameManager_Run.cpp        run transitions (StartGame ... EnterMenu)
//   GameManager_Smash.cpp      the smash loop and one smash, phase by phase
//   GameManager_Runner.cpp     runner registry and spawning
//   GameManager_Skins.cpp      skin pick-ups along the run
//   GameManager_Difficulty.cpp difficulty routine and stage raise
//   GameManager_Time.cpp       the director's time modifiers
//   GameManager_EndRun.cpp     the player's end of a run from the pause screen
//
// Calls into managers that are absent from the scene are skipped.

#include <cassert>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeModifier.h"
#include "persistence/PlayerSave.h"
#include "persistence/SaveLoad.h"
#include "platform/AnimationCurve.h"
#include "platform/Event.h"

namespace quobble {

class RunnerPhysicsLogic;
class RunnerAnimationLogic;
class RunnerSpaceLogic;
class RunnerDeathAnimationLogic;
class BlockPattern;
class Block;

enum class GameState { InMenu = 0, Starting = 1, InGame = 2, Ending = 3, Tutorial = 4 };
enum class GameMode { Life = 0 };

const char* GameStateName(GameState state);

class GameManager : public SingleInstance<GameManager> {
 public:
  GameManager() = default;
  ~GameManager() override;

  // Raised at the instant the blocks have closed.
  static inline Event<> OnSmash;

  // [SECTION] Authored values (set in the scene before activation).
  bool Invincible = false;   // debug: a crush never kills
  bool PauseSmash = false;   // debug: no new smash, a trigger's neither
  bool InstantKill = false;  // debug: a death takes all hearts
  bool FixedRoll = false;    // debug: read by the powerup roll
  const ObjectTemplate* RunnerTemplate = nullptr;
  const ObjectTemplate* RunnerSpaceTemplate = nullptr;
  const ObjectTemplate* DeathTemplate = nullptr;
  const ObjectTemplate* SkinTemplate = nullptr;
  Vec3 skinOffset;  // from a block's position to a skin pick-up
  // Normalised stage timer (0..1) to a difficulty factor (normally 0..1).
  AnimationCurve DifficultyCurve;

  // [SECTION] The record and the run.
  PlayerSave currentPlayerSave;  // loaded on creation, or fresh
  SceneObject* currentRunner = nullptr;
  RunnerPhysicsLogic* currentRunnerPhysics = nullptr;
  RunnerAnimationLogic* currentRunnerAnimation = nullptr;
  GameState currentGameState = GameState::InMenu;
  GameMode currentGameMode = GameMode::Life;
  bool canSpawnRunner = true;
  int lives = 3;
  float lastLandmarkPosition = 0.0f;  // world x the next landmark is measured from
  bool inLandmark = false;
  std::vector<SceneObject*> collectableSkinList;
  float nextSkinDistance = 0.0f;  // m lifetime in-game; 0 = not computed, < 0 = none left
  std::string nextSkinID;
  float startGameTime = 0.0f;  // s, scaled time at EnterGame
  Vec3 startPos;
  Vec3 endPos;               // runner position at its last death
  float curRunDist = 0.0f;   // m
  float lastRunDist = 0.0f;  // m
  float lastRunTime = 0.0f;  // s
  float lastRunLoseDist = 0.0f;
  float lastRunLoseTime = 0.0f;
  std::string lastRunPowerup;
  std::vector<std::string> deathTimeList;
  std::vector<std::string> deathDistList;
  Vec3 deathPos;
  Block* deathBlock = nullptr;
  RunnerDeathAnimationLogic* deathAnimationInstance = nullptr;
  // The effect of this smash's pose, at the figure's animation position plus
  // kPoseEffectOffset (a little above it, in front of the view); null from
  // each impact until a survived smash spawns one. Pooled: once its burst is
  // over it may be back in the pool or playing elsewhere.
  SceneObject* poseEffectInstance = nullptr;
  static constexpr Vec3 kPoseEffectOffset{0.0f, 0.3f, -15.0f};
  bool didRevive = false;
  bool didReviveThisRun = false;

  // [SECTION] Smash cycle fields.
  float lastSmashTime = -99999.0f;  // s, scaled
  bool isPerformingSmashRoutine = false;
  bool isSmashing = false;
  float shakeTimer = 0.0f;  // s

  // [SECTION] Difficulty.
  float difficultyTimer = 0.0f;  // s of normal-velocity running in this stage
  int stage = 0;                 // 500 m marks passed in this run
  bool runningDifficultyRoutine = false;
  float timescaleIncrementDist = 0.0f;  // m: run distance of the next stage

  // [SECTION] Properties.
  bool InLandmark() const { return inLandmark; }
  void SetInLandmark(bool value) { inLandmark = value; }
  GameState CurrentGameState() const { return currentGameState; }
  bool Initialized() const { return initialized; }
  SceneObject* MainRunner() const { return currentRunner; }
  RunnerPhysicsLogic* MainRunnerPhysicsLogic() const { return currentRunnerPhysics; }
  RunnerAnimationLogic* MainRunnerAnimationLogic() const { return currentRunnerAnimation; }
  Vec3 StartPos() const { return startPos; }
  float CurRunDist() const { return curRunDist; }
  int Lives() const { return lives; }
  int MaxHeartCount() const;
  float MinVelocity() const;
  // 0..34, from DifficultyCurve at the stage timer.
  float CurrentDifficulty() const;
  int CurrentStage() const { return stage; }
  bool IsSmashing() const { return isSmashing; }
  // A smash may start: the rhythm's gap has passed, InGame, not PauseSmash,
  // no smash running.
  bool CanSmash() const;

  // [SECTION] Smash cycle (GameManager_Smash.cpp).
  // Starts a smash at once; with tutorial, also when the rhythm forbids it,
  // and it cuts a running warning shake short. Only in InGame or Tutorial,
  // never while PauseSmash is on.
  void StartSmash(bool tutorial = false);
  void DecreaseSmashInterval(float amount) { lastSmashTime -= amount; }
  void SetSmashInterval(float amount) { lastSmashTime = amount; }
  // The data folder's save file of this director.
  const SaveLoad& Storage() const {
    assert(saveLoad && "the save file is known once the director is created");
    return *saveLoad;
  }

  // [SECTION] Run transitions. Each is carried out only from the states it
  // may leave; otherwise it logs a warning and changes nothing.
  void StartGame();
  void SetTutorialVelocity(float duration, float velocity);
  void ExitTutorial();
  void EnterGame();
  void Revive();
  void EndGame();
  void EnterMenu();
  // The player ends the run (the pause screen's control): in InGame only, as
  // losing the last heart ends it but with no revive and no crush counted.
  // A smash under way plays out first; it may end the run itself.
  void RequestEndRun();
  bool EndRunRequested() const { return endRunRequested; }

  // [SECTION] Runner registry. The runner's motion component registers itself
  // with its scene object and the animation component of that object.
  void SpawnRunner();
  void ReviveRunner();
  // Where a new runner comes in: a fifth of the track view's width left of it,
  // at mid height; the same on every screen. None without a track view or camera.
  std::optional<Vec3> RunnerSpawnPoint() const;
  void AddRunner(RunnerPhysicsLogic* rpl, SceneObject* runnerObject,
                 RunnerAnimationLogic* animation);
  void RemoveRunner(RunnerPhysicsLogic* rpl);
  void SetCameraFocus();
  void PauseRunnerPhysicsLogic(RunnerPhysicsLogic* rpl, bool pause, bool pose = true);
  void PauseAllRunnerPhysicsLogic(bool pause, bool pose = true);

  // [SECTION] Skin pick-ups.
  void OnPatternSpawned(BlockPattern* bp, float distance, float length);
  void UpdateNextSkin();
  void RemoveAllCollectableSkins();

  // [SECTION] Difficulty and time modifiers.
  void StartDifficulty();
  void removeAllTimeMods();
  const std::vector<std::unique_ptr<TimeModifier>>& TimeModList() const { return timeModList; }

  // Writes the record to the data folder; false when it could not. The first
  // failure after a success logs one Error naming the folder; every later
  // save tries again.
  bool Save();
  // The latest save could not be written.
  bool SaveFailed() const { return saveFailed; }
  // Replaces the record by the one in `text` (a file the player brought in,
  // read as a stored file is) and saves it, after keeping the current record
  // aside beside the save file. Only in the menu. False with the reason in
  // `error`, and nothing changed, when the text is no record, a run is under
  // way, or the current record could not be kept aside or the new one stored.
  bool ImportRecord(const std::string& text, std::string& error);

  // [SECTION] Engine hooks.
  void OnCreate() override;
  void Update() override;
  void OnDisable() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;

 private:
  // Starts the smash loop, which runs for the director's lifetime; called on
  // creation.
  void StartSmashLoop();
  // True when the state is one of `from`; else logs that `transition` was ignored.
  bool MayLeave(const char* transition, std::initializer_list<GameState> from) const;
  // Per-frame parts of InGame with a runner.
  void MeasureRun();
  void CheckStageRaise();
  void CheckLandmark();
  void SpawnRunnerAt(std::optional<Vec3> position);
  // Places the pick-up of the skin at lifetime distance s (m) when the
  // pattern covers it during a run; false when it does not.
  bool PlaceSkinPickUp(BlockPattern& bp, float distance, float length, float s);
  void SubscribePatternSpawned();
  void UnsubscribePatternSpawned();
  struct SmashOutcome;  // the routine-local values of one smash
  Routine SmashLoopRoutine();
  Routine SmashRoutine(bool shake);
  Routine SmashWarningShake();
  Routine SmashClose();
  Routine SmashImpact(SmashOutcome& outcome);
  Routine SmashCrush(Transform* closestPoint);
  void SmashEscape(bool closeCall);
  Routine SmashReopen(SmashOutcome& outcome);
  Routine SmashResolve(SmashOutcome& outcome);
  Routine SmashRevive();
  Routine SmashResume(const SmashOutcome& outcome);
  // The death lists and the record's last deaths gain the runner's end at endPos.
  void RecordRunnerEnd();
  Routine EndRunRoutine();
  void EndRunNow();
  Routine DifficultyRoutine();
  Routine delayTimescaleMod();
  float RunnerVelocity() const;
  float Now() const;

  bool initialized = false;
  bool endRunRequested = false;           // RequestEndRun waits for a smash under way
  std::vector<Transform*> killPointList;  // the crush columns at an impact; storage kept
  std::unique_ptr<SaveLoad> saveLoad;
  bool saveFailed = false;  // the latest save was not written
  std::vector<std::unique_ptr<TimeModifier>> timeModList;
  // Modifiers of earlier runs, kept for the next speed-ups: a stage mark
  // passed in play takes one from here instead of allocating.
  std::vector<std::unique_ptr<TimeModifier>> spareTimeMods;
  void PrepareRunStorage();
};

}  // namespace quobble
