#include "terrain/BlockManager.h"

#include <cmath>

#include "camera_fx/ParticleLogic_Block.h"
#include "core/GlobalSettings.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "core/TrackView.h"
#include "platform/Log.h"
#include "terrain/Block.h"
#include "terrain/BlockPattern.h"
#include "terrain/PatternBuilder.h"
#include "ui/UIManager.h"

namespace quobble {

// [SECTION] Library

void BlockManager::OnCreate() {
  random.Seed(randomSeed);
  BuildShakeCurves();
  StartLibrary();
  Init();
}

void BlockManager::StartLibrary() {
  if (!authoredLibrary.empty()) {
    MakeLibrary(authoredLibrary);
    return;
  }
  reader = std::make_unique<PatternFolderReader>(GetScene().resources);
  if (const PatternData* menu = reader->ReadNamed(pattern_menu); menu && menu->active) {
    // Built from its own copy: the whole library, made later, holds its data.
    earlyMenuFile = menu->file;
    earlyMenu = &GetScene().AddTemplate(
        ObjectTemplate(menu->name, [pattern = std::make_shared<const PatternData>(*menu),
                                    meshes = blockMeshes](SceneObject& root) {
          PatternBuilder::Build(*pattern, root, meshes.get());
        }));
  }
  // The content check asks for these before the first frame.
  for (const char* essential : {pattern_start, pattern_tutorial}) reader->ReadNamed(essential);
  // A file a piece (well under a millisecond on a desktop, a few on a slow
  // phone); the last piece makes the library unless a lookup made it before.
  DeferredWork& deferred = GetScene().deferred;
  for (std::size_t i = reader->Unread(); i > 0; --i)
    deferred.Add([this] {
      if (reader) reader->ReadNext();
    });
  deferred.Add([this] { CompleteLibrary(); });
}

void BlockManager::CompleteLibrary() {
  if (!reader) return;
  while (reader->ReadNext()) {
  }
  const std::unique_ptr<PatternFolderReader> done = std::move(reader);
  MakeLibrary(done->TakeLibrary());
}

void BlockManager::MakeLibrary(std::vector<PatternData> patterns) {
  library = std::make_shared<const std::vector<PatternData>>(std::move(patterns));
  minimumDifficultyAvailable = GlobalSettings::difficultyMax;
  maximumDifficultyAvailable = GlobalSettings::difficultyMin;
  for (std::size_t i = 0; i < library->size(); ++i) {
    const PatternData& data = (*library)[i];
    const ObjectTemplate& recipe =
        earlyMenu && data.file == earlyMenuFile ? *earlyMenu : AddPatternTemplate(i);
    patternList.push_back(&recipe);
    if (data.active) AddToLibrary(data, recipe);
  }
  CheckLibrary();
}

const ObjectTemplate& BlockManager::AddPatternTemplate(std::size_t index) {
  return GetScene().AddTemplate(ObjectTemplate(
      (*library)[index].name, [patterns = library, index, meshes = blockMeshes](SceneObject& root) {
        PatternBuilder::Build((*patterns)[index], root, meshes.get());
      }));
}

void BlockManager::CheckLibrary() const {
  // Without these the game does not start (the content check names them).
  for (const char* essential : {pattern_menu, pattern_start, pattern_tutorial})
    if (!FindLoaded(essential)) Log::Error(std::string("Pattern library has no ") + essential);
  if (landmarkList.empty()) Log::Warning("Pattern library has no landmark pattern");
  // The other special patterns fall back to the menu pattern when they are needed.
  for (const char* special : {pattern_enterMenu, pattern_postGame})
    if (!FindLoaded(special))
      Log::Warning(std::string("Pattern library has no ") + special +
                   "; the menu pattern stands in");
}

const std::vector<PatternData>& BlockManager::Library() {
  CompleteLibrary();
  return *library;
}

std::size_t BlockManager::PatternsLoaded() const {
  return reader ? reader->PatternsRead() : library->size();
}

bool BlockManager::HasPattern(const std::string& name) {
  if (reader)
    if (const PatternData* own = reader->ReadNamed(name); own && own->active) return true;
  return FindTemplate(name) != nullptr;
}

const ObjectTemplate* BlockManager::MenuTemplate() {
  return reader && earlyMenu ? earlyMenu : FindTemplate(pattern_menu);
}

const std::vector<std::string>& BlockManager::LandmarkList() {
  CompleteLibrary();
  return landmarkList;
}

const BlockManager::DifficultyMap& BlockManager::PatternDifficultyDict() {
  CompleteLibrary();
  return patternDifficultyDict;
}

const BlockManager::DifficultyMap& BlockManager::PatternDifficultyDictCustom() {
  CompleteLibrary();
  return patternDifficultyDict_Custom;
}

float BlockManager::MinimumDifficultyAvailable() {
  CompleteLibrary();
  return minimumDifficultyAvailable;
}

float BlockManager::MaximumDifficultyAvailable() {
  CompleteLibrary();
  return maximumDifficultyAvailable;
}

void BlockManager::AddToLibrary(const PatternData& data, const ObjectTemplate& recipe) {
  patternDict.emplace_back(data.name, &recipe);
  const float difficulty = data.Difficulty();
  if (data.name.find(patternLandmark) != std::string::npos) landmarkList.push_back(data.name);
  if (data.name.find(patternSpecial) != std::string::npos ||
      data.name.find(patternLandmark) != std::string::npos)
    return;
  minimumDifficultyAvailable = std::min(minimumDifficultyAvailable, difficulty);
  maximumDifficultyAvailable = std::max(maximumDifficultyAvailable, difficulty);
  AddToMap(patternDifficultyDict, difficulty, data.name);
  if (data.customPattern) AddToMap(patternDifficultyDict_Custom, difficulty, data.name);
}

void BlockManager::AddToMap(DifficultyMap& map, float difficulty, const std::string& name) {
  for (auto& [key, names] : map)
    if (key == difficulty) {
      names.push_back(name);
      return;
    }
  map.push_back({difficulty, {name}});
}

const ObjectTemplate* BlockManager::FindTemplate(const std::string& name) {
  CompleteLibrary();
  return FindLoaded(name);
}

const ObjectTemplate* BlockManager::FindLoaded(const std::string& name) const {
  for (const auto& [key, recipe] : patternDict)
    if (key == name) return recipe;
  return nullptr;
}

void BlockManager::Init() {
  patternQueue.clear();
  for (int i = 0; i < kMenuPatternsAtStart; ++i) SpawnMenuPattern();
  Shift(kInitialShift, 0.0f);
}

// [SECTION] Spawning

SceneObject* BlockManager::SpawnPattern(const std::string& name) {
  return SpawnPattern(FindTemplate(name));
}

SceneObject* BlockManager::SpawnPattern(const ObjectTemplate* recipe) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!recipe || !pool) return nullptr;
  BlockPattern* last = patternQueue.empty() ? nullptr : patternQueue.back();
  Vec3 position = firstPatternPosition;
  if (last && last->LastBotBlockInstance())
    position = last->LastBotBlockInstance()->GetRightMostPoint() + Vec3{0.5f, 0.0f, 0.0f};
  SceneObject* object = pool->Spawn(recipe, position, 0.0f, Level::Root());
  BlockPattern* pattern = object ? object->GetComponent<BlockPattern>() : nullptr;
  if (!pattern) return object;
  pattern->AttachCeilingPowerups(random);
  if (last) {
    last->SetNextPattern(pattern);
    pattern->SetPrevPattern(last);
    pattern->Distance = curBlockDist;
    const float length = float(pattern->BotBlocks().size());
    OnPatternSpawned.Raise(pattern, curBlockDist, length);
    curBlockDist += length;
  }
  SpawnShakeParticles(*pattern);
  patternQueue.push_back(pattern);
  ++patternsSpawned;
  return object;
}

// A menu pattern with its statistic row under it.
void BlockManager::SpawnMenuPattern() {
  SceneObject* object = SpawnPattern(MenuTemplate());
  if (UIManager* ui = UIManager::Instance(); ui && object) ui->BlockManagerSpawnedMenuBlock(object);
}

void BlockManager::SpawnShakeParticles(const BlockPattern& pattern) {
  if (!shakeParticleTemplate || !pattern.topBlocks) return;
  ObjectPool* pool = ObjectPool::Instance();
  const auto& ceiling = pattern.topBlocks->Children();
  // The dust falls from the middle of each block's underside.
  for (std::size_t i = 0; i < ceiling.size(); i += 2) {
    const Block* block = ceiling[i]->Owner().GetComponent<Block>();
    const Vec3 at = block ? block->GetCenterPoint() : ceiling[i]->Position();
    SceneObject* dust = pool->Spawn(shakeParticleTemplate, at, 0.0f, Level::Root());
    if (auto* logic = dust ? dust->GetComponent<ParticleLogic_Block>() : nullptr) {
      logic->attachedBlock = &ceiling[i]->Owner();
      logic->offset = at - ceiling[i]->Position();
    }
  }
}

const std::string& BlockManager::GetPatternByDifficulty(float currentDifficulty) {
  return GetPatternByDifficulty(currentDifficulty, FirstEverRun());
}

const std::string& BlockManager::GetPatternByDifficulty(float currentDifficulty,
                                                        bool firstEverRun) {
  CompleteLibrary();
  const float r =
      random.Range(-GlobalSettings::difficultyVariance, GlobalSettings::difficultyVariance);
  calculatedDifficulty =
      std::clamp(currentDifficulty + r, minimumDifficultyAvailable,
                 std::max(minimumDifficultyAvailable, maximumDifficultyAvailable));
  const std::vector<std::string>* chosen = NearestGroup(
      firstEverRun ? patternDifficultyDict_Custom : patternDifficultyDict, calculatedDifficulty);
  if (!chosen || chosen->empty()) return menuPatternName;
  return (*chosen)[std::size_t(random.Range(0, int(chosen->size())))];
}

const std::vector<std::string>* BlockManager::NearestGroup(const DifficultyMap& map, float target) {
  float best = GlobalSettings::difficultyMax;
  const std::vector<std::string>* chosen = nullptr;
  for (const auto& [key, names] : map) {
    if (std::abs(target - key) < best) {
      best = std::abs(target - key);
      chosen = &names;
    }
  }
  return chosen;
}

void BlockManager::SpawnStartPattern() { SpawnStart(pattern_start); }
void BlockManager::SpawnTutorialPattern() { SpawnStart(pattern_tutorial); }

void BlockManager::SpawnStart(const char* name) {
  curBlockDist = StartDistance();
  RemoveLastPattern();
  const ObjectTemplate* recipe = FindTemplate(name);
  SpawnPattern(recipe ? recipe : FindTemplate(pattern_menu));
}

void BlockManager::SpawnLandmark() {
  CompleteLibrary();
  if (landmarkList.empty()) return;
  const int pick = random.Range(0, int(landmarkList.size()));
  // One pattern; the sequence keeps its storage, so a landmark allocates nothing.
  const ObjectTemplate* recipe = FindTemplate(landmarkList[std::size_t(pick)]);
  patternSequence.assign(1, recipe ? recipe : FindTemplate(pattern_menu));
  BeginSequence(false);
}

void BlockManager::SetSequence(const std::vector<std::string>& names, bool goToMenuWhenDone) {
  std::vector<const ObjectTemplate*> recipes;
  for (const std::string& name : names) {
    const ObjectTemplate* recipe = FindTemplate(name);
    recipes.push_back(recipe ? recipe : FindTemplate(pattern_menu));
  }
  SetSequence(std::move(recipes), goToMenuWhenDone);
}

void BlockManager::SetSequence(std::vector<const ObjectTemplate*> recipes, bool goToMenuWhenDone) {
  patternSequence = std::move(recipes);
  BeginSequence(goToMenuWhenDone);
}

void BlockManager::BeginSequence(bool goToMenuWhenDone) {
  sequenceIndex = 0;
  currentPatternType =
      goToMenuWhenDone ? patternType::sequenceToMenu : patternType::sequenceToRandom;
}

void BlockManager::RemoveLastPattern() {
  if (patternQueue.empty()) return;
  BlockPattern* last = patternQueue.back();
  const Transform* first = last->FirstBotBlock();
  if (!first || ViewportX(first->Position() + Vec3{-1.0f, 0.0f, 0.0f}) <= 1.0f) return;
  patternQueue.pop_back();
  if (!patternQueue.empty()) patternQueue.back()->SetNextPattern(nullptr);
  if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&last->Object());
}

void BlockManager::ReconnectGroundPoints() {
  for (BlockPattern* pattern : patternQueue) pattern->ReconnectGroundPoints();
}

void BlockManager::Shift(float hdistance, float vdistance) {
  for (BlockPattern* pattern : patternQueue) {
    Transform& t = pattern->GetTransform();
    t.SetPosition(t.Position() + Vec3{-hdistance, vdistance, 0.0f});
  }
}

std::vector<Transform*> BlockManager::killPoints() const {
  std::vector<Transform*> points;
  killPoints(points);
  return points;
}

void BlockManager::killPoints(std::vector<Transform*>& out) const {
  out.clear();
  for (const BlockPattern* pattern : patternQueue)
    out.insert(out.end(), pattern->KillBlockList().begin(), pattern->KillBlockList().end());
}

Block* BlockManager::ClosestOfNeighbours(Block* current, Vec3 pos) {
  if (!current) return nullptr;
  Block* best = current->PrevBlock() ? current->PrevBlock() : current;
  float bestDistance = std::abs(best->GetTransform().Position().x - pos.x);
  for (Block* candidate : {current, current->NextBlock()}) {
    if (!candidate) continue;
    const float d = std::abs(candidate->GetTransform().Position().x - pos.x);
    if (d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  }
  return best;
}

// [SECTION] Streaming

// Streaming looks at the track view, the same on every screen, so that a seed
// lays the same track whatever the window's size.
float BlockManager::ViewportX(Vec3 world) const {
  return TrackView::ViewportX(GetScene(), world).value_or(0.5f);
}

void BlockManager::Update() {
  if (patternQueue.empty() || !TrackView::ViewportX(GetScene(), {})) return;
  RemoveBehind();
  AppendAhead();
}

void BlockManager::RemoveBehind() {
  BlockPattern* first = patternQueue.front();
  const Transform* end = first->LastBotBlock();
  if (!end ||
      ViewportX(end->Position() + Vec3{1.0f, 0.0f, 0.0f}) >= GlobalSettings::patternRemovalPoint)
    return;
  patternQueue.erase(patternQueue.begin());
  if (!patternQueue.empty()) patternQueue.front()->SetPrevPattern(nullptr);
  if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(&first->Object());
}

void BlockManager::AppendAhead() {
  if (patternQueue.empty()) return;
  const Transform* end = patternQueue.back()->LastBotBlock();
  if (!end ||
      ViewportX(end->Position() + Vec3{1.0f, 0.0f, 0.0f}) >= GlobalSettings::patternCreationPoint)
    return;
  AppendByMode();
}

void BlockManager::AppendByMode() {
  switch (currentPatternType) {
    case patternType::sequenceToRandom:
    case patternType::sequenceToMenu: {
      if (patternSequence.empty()) {
        currentPatternType = patternType::menu;
        return;
      }
      SpawnPattern(patternSequence[std::size_t(sequenceIndex)]);
      if (++sequenceIndex >= int(patternSequence.size())) {
        sequenceIndex = 0;
        currentPatternType = currentPatternType == patternType::sequenceToMenu
                                 ? patternType::menu
                                 : patternType::random;
      }
      return;
    }
    case patternType::random: SpawnPattern(GetPatternByDifficulty(DirectorDifficulty())); return;
    case patternType::menu: SpawnMenuPattern(); return;
  }
}

}  // namespace quobble
