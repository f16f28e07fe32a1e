#pragma once
// The terrain manager. It loads the pattern library once, keeps a queue of
// live patterns that covers the view and a margin on both sides, appends one
// pattern when the terrain's right end comes within the creation point and
// removes the oldest once it is behind the removal point (at most one of each
// per frame), choosing what to append by its mode: menu patterns, a fixed
// sequence, or patterns picked near a difficulty target. It also drives the
// ceiling's shake, smash and return motion (BlockManager_Motion.cpp).
//
// Distances are in columns; one column is 1.0 wide and one metre of run.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/AnimationCurve.h"
#include "platform/Event.h"
#include "platform/Random.h"
#include "terrain/BlockMeshCache.h"
#include "terrain/PatternData.h"
#include "terrain/PatternFolderReader.h"

namespace quobble {

class Block;
class BlockPattern;
class ObjectTemplate;

enum class patternType { menu = 0, random = 1, sequenceToRandom = 2, sequenceToMenu = 3 };

class BlockManager : public SingleInstance<BlockManager> {
 public:
  static constexpr const char* patternSpecial = "BlockPattern_Special";
  static constexpr const char* patternLandmark = "BlockPattern_Landmark";
  static constexpr const char* pattern_menu = "BlockPattern_SpecialMenu";
  static constexpr const char* pattern_start = "BlockPattern_SpecialStartGame";
  static constexpr const char* pattern_tutorial = "BlockPattern_SpecialTutorial";
  static constexpr const char* pattern_enterMenu = "BlockPattern_SpecialEnterMenu";
  static constexpr const char* pattern_postGame = "BlockPattern_SpecialPostGame";
  static constexpr int kMenuPatternsAtStart = 6;
  static constexpr float kInitialShift = 50.0f;  // columns the first terrain is moved left

  // Raised for every appended pattern but the very first: the pattern, the
  // distance at its first column (m) and its number of columns.
  static inline Event<BlockPattern*, float, float> OnPatternSpawned;

  // Authored.
  const ObjectTemplate* shakeParticleTemplate = nullptr;  // dust on every second ceiling block
  // What the post-game stretch lays out: its medals and its tally counter.
  // Each post-game pattern takes them when it is enabled.
  const ObjectTemplate* postgameMedalTemplate = nullptr;
  const ObjectTemplate* postgameCollectedTemplate = nullptr;
  patternType currentPatternType = patternType::menu;
  // Where the very first pattern is placed; the later ones continue from it.
  Vec3 firstPatternPosition;
  AnimationCurve ac_SmashCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  // Seed of the terrain's own random stream (pattern choice, landmarks,
  // ceiling attachments): drawn from by nothing else, so the track of a seed
  // does not depend on how often effects or the camera draw random numbers.
  std::uint32_t randomSeed = 1;

  // Offset of every pattern's ceiling row from rest, world units; 0 at rest,
  // negative while the ceiling is pushed down. Written by the shake, smash and
  // return motion only; it belongs to this scene's terrain and starts at rest
  // with every new scene.
  float globalTopBlockPosition = 0.0f;

  Random& TerrainRandom() { return random; }
  AnimationCurve ac_ReturnCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // Patterns used instead of the content folder's library when not empty.
  std::vector<PatternData> authoredLibrary;

  // Library. The content folder's is read in pieces: on creation the files
  // named after the menu, start and tutorial patterns, then a file a piece of
  // the scene's deferred work (at once, unless the scene holds that work
  // back). Whatever needs the whole library (every lookup below, a run's
  // patterns, the pool's parked copies) reads what is left first, so the
  // library and every choice made from it are the same however far the
  // pieces have come. Only the menu, laid before, uses the menu pattern read
  // first: the one the whole library has, unless an earlier file in name
  // order claims its name too (the whole library then logs that duplicate).
  const std::vector<PatternData>& Library();
  const ObjectTemplate* FindTemplate(const std::string& name);
  // Whether the library has the active pattern `name` (the content check);
  // the whole library is read only when the file named after it cannot tell.
  bool HasPattern(const std::string& name);
  // The patterns read so far; the library's size once it is whole.
  std::size_t PatternsLoaded() const;
  bool LibraryComplete() const { return !reader; }
  // Reads whatever of the library is left, at once.
  void CompleteLibrary();
  const std::vector<std::string>& LandmarkList();
  using DifficultyMap = std::vector<std::pair<float, std::vector<std::string>>>;  // insertion order
  const DifficultyMap& PatternDifficultyDict();
  const DifficultyMap& PatternDifficultyDictCustom();
  float MinimumDifficultyAvailable();
  float MaximumDifficultyAvailable();
  float CalculatedDifficulty() const { return calculatedDifficulty; }

  // Streaming.
  SceneObject* SpawnPattern(const std::string& name);
  SceneObject* SpawnPattern(const ObjectTemplate* recipe);
  // The menu pattern, and its statistic row from the UI manager.
  void SpawnMenuPattern();
  // The name stays valid while the library does; returning it copies nothing.
  const std::string& GetPatternByDifficulty(float currentDifficulty);
  // firstEverRun: no finished run with distance yet, and still in stage 0.
  const std::string& GetPatternByDifficulty(float currentDifficulty, bool firstEverRun);
  // The group whose key is strictly nearest to target, scanning in map order
  // (the first of equally near keys wins); none when no key is within 34.
  static const std::vector<std::string>* NearestGroup(const DifficultyMap& map, float target);
  void SpawnStartPattern();
  void SpawnTutorialPattern();
  void SpawnLandmark();
  void SetSequence(const std::vector<std::string>& names, bool goToMenuWhenDone);
  void SetSequence(std::vector<const ObjectTemplate*> recipes, bool goToMenuWhenDone);
  void RemoveLastPattern();
  void ReconnectGroundPoints();
  void Shift(float hdistance, float vdistance);
  std::vector<Transform*> killPoints() const;
  // The same into a caller's list, reusing its storage (no allocation per smash).
  void killPoints(std::vector<Transform*>& out) const;
  Block* FindBlockClosestToRunner(Vec3 pos) const;
  // The neighbours of `current` (previous, itself, next) closest to pos.x;
  // ties keep the block further left.
  static Block* ClosestOfNeighbours(Block* current, Vec3 pos);
  const std::vector<BlockPattern*>& PatternQueue() const { return patternQueue; }
  float CurBlockDist() const { return curBlockDist; }
  int SequenceIndex() const { return sequenceIndex; }
  int PatternsSpawned() const { return patternsSpawned; }
  void Init();

  // Shake, smash and return motion of the ceiling.
  void Shake(bool rampUp, float shakeDuration);
  void Shake(const AnimationCurve& ac, float duration, float intensity);
  void StopShake() { shakeTimer = 1000.0f; }
  bool IsShaking() const { return isShaking; }
  void Smash(float smashDuration);
  void Smash(const AnimationCurve& ac, float duration, float distance);
  void ReturnToNormal();
  void ReturnToNormal(const AnimationCurve& ac, float duration, float distance);
  const AnimationCurve& ShakeCurve() const { return ac_ShakeCurve; }
  const AnimationCurve& ShakeCurveExt() const { return ac_ShakeCurve_Ext; }

  void OnCreate() override;
  void Update() override;

 private:
  void BuildShakeCurves();
  void StartLibrary();
  // Templates and lookups of the whole library, in load order.
  void MakeLibrary(std::vector<PatternData> patterns);
  const ObjectTemplate& AddPatternTemplate(std::size_t index);
  void CheckLibrary() const;
  // The menu pattern's template, without reading the whole library.
  const ObjectTemplate* MenuTemplate();
  const ObjectTemplate* FindLoaded(const std::string& name) const;
  void AddToLibrary(const PatternData& data, const ObjectTemplate& recipe);
  static void AddToMap(DifficultyMap& map, float difficulty, const std::string& name);
  // Lays patternSequence next, then goes on in menu or random mode.
  void BeginSequence(bool goToMenuWhenDone);
  void RemoveBehind();
  void AppendAhead();
  void AppendByMode();
  void SpawnStart(const char* name);
  void SpawnShakeParticles(const BlockPattern& pattern);
  float ViewportX(Vec3 world) const;
  bool FirstEverRun() const;
  // The record's in-game distance less the start pattern's StartBlock.
  float StartDistance() const;
  float DirectorDifficulty() const;
  static const AnimationCurve* KeepCurve(AnimationCurve& slot, const AnimationCurve& ac);
  Routine ShakeRoutine(const AnimationCurve* ac, float duration, float intensity);
  Routine SmashMotionRoutine(const AnimationCurve* ac, float duration, float distance);
  Routine ReturnToNormalRoutine(const AnimationCurve* ac, float duration, float distance);
  const std::string menuPatternName{pattern_menu};  // the fallback of the choice
  AnimationCurve shakeCurveInUse;                   // the curves the motion routines read
  AnimationCurve smashCurveInUse;
  AnimationCurve returnCurveInUse;

  AnimationCurve ac_ShakeCurve;      // rising tremble, built on creation
  AnimationCurve ac_ShakeCurve_Ext;  // steady tremble, built on creation
  float shakeTimer = 0.0f;           // s, shared by all shakes
  bool isShaking = false;

  // Load order. Shared with the pattern templates, which build from it and
  // outlive this manager: one copy of the patterns' data for both.
  std::shared_ptr<const std::vector<PatternData>> library =
      std::make_shared<const std::vector<PatternData>>();
  // The blocks' meshes, one per outline; shared with the pattern templates,
  // which outlive this manager.
  std::shared_ptr<BlockMeshCache> blockMeshes = std::make_shared<BlockMeshCache>();
  // The folder's reading, until the library is whole.
  std::unique_ptr<PatternFolderReader> reader;
  // The menu pattern's template made before the rest, and the file it is
  // read from; the whole library keeps it when that file is the menu's.
  const ObjectTemplate* earlyMenu = nullptr;
  std::string earlyMenuFile;
  std::vector<const ObjectTemplate*> patternList;
  std::vector<const ObjectTemplate*> patternSequence;
  int sequenceIndex = 0;
  std::vector<std::string> landmarkList;
  std::vector<std::pair<std::string, const ObjectTemplate*>> patternDict;
  DifficultyMap patternDifficultyDict;
  DifficultyMap patternDifficultyDict_Custom;
  float minimumDifficultyAvailable = 34.0f;
  float maximumDifficultyAvailable = 0.0f;
  float calculatedDifficulty = 0.0f;
  std::vector<BlockPattern*> patternQueue;  // left to right
  Random random;                            // the terrain's own stream, seeded on creation
  float curBlockDist = 0.0f;                // m, distance at the next pattern's first column
  int patternsSpawned = 0;
};

}  // namespace quobble
