#include "terrain/BlockPattern_Postgame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "camera_fx/SoundManager.h"
#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/ui/UIText.h"
#include "powerups/PowerupManager.h"
#include "terrain/Block.h"
#include "terrain/BlockManager.h"
#include "terrain/PostgameMedal.h"
#include "ui/SmoothCounterLogic.h"
#include "ui/UILogic_Stat.h"
#include "ui/UIManager.h"

namespace quobble {

namespace {
// Medals counted per pick-up: the reward multiplier's integer part.
int RewardPerMedal() {
  const PowerupManager* powerups = PowerupManager::Instance();
  return powerups ? static_cast<int>(powerups->RewardMultiplier) : 1;
}

}  // namespace

void BlockPattern_Postgame::TakeAuthoredTemplates() {
  if (const BlockManager* terrain = BlockManager::Instance()) {
    if (!medalTemplate) medalTemplate = terrain->postgameMedalTemplate;
    if (!collectedTemplate) collectedTemplate = terrain->postgameCollectedTemplate;
  }
}

void BlockPattern_Postgame::OnEnable() {
  BlockPattern::OnEnable();
  TakeAuthoredTemplates();
  collectedText = nullptr;
  collectedSCL = nullptr;
  currentCollected = 0;
  const GameManager* director = GameManager::Instance();
  if (!director) return;
  const TextData& texts = TextDatabase::CurrentTexts();
  SpawnPostgameStat(stat1Pos, texts.stat_current_dist + ":" +
                                  UIManager::GetDistanceText(director->lastRunDist, true));
  SpawnPostgameStat(stat2Pos,
                    texts.stat_current_time + ":" + UIManager::GetTimeText(director->lastRunTime));
  const float count = std::floor(director->lastRunDist / GlobalSettings::distanceToMedals);
  StartRoutine(SpawnMedalsRoutine(static_cast<int>(std::clamp(count, 0.0f, 100000.0f))));
}

Routine BlockPattern_Postgame::SpawnMedalsRoutine(int count) {
  co_await NextFrame{};
  for (int i = 0; i < count; ++i) SpawnMedal();
}

void BlockPattern_Postgame::SpawnMedal() {
  const std::vector<Block*>& floor = BotBlocks();
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !medalTemplate || floor.empty()) return;
  // The last four columns stay clear; a stretch of five or fewer floor blocks
  // puts every medal on its first column.
  const int columns = std::max(1, int(floor.size()) - 4);
  const Block* block = floor[std::size_t(GetRandom().Range(0, columns))];
  const float u = GetRandom().Range(0.0f, 1.0f);
  const Vec3 at = block->GetTransform().Position() + Vec3{u - 0.5f, medalVerticalOffset, 0.0f};
  SceneObject* medal = pool->Spawn(medalTemplate, at, 0.0f, Level::Root());
  auto* pick = medal ? medal->GetComponent<PostgameMedal>() : nullptr;
  if (!pick) return;
  pick->SetBlockPattern(this);
  medals.push_back(medal);
}

void BlockPattern_Postgame::OnDisable() {
  BlockPattern::OnDisable();
  ObjectPool* pool = ObjectPool::Instance();
  for (SceneObject* medal : medals)
    if (pool && medal->ActiveInHierarchy() &&
        medal->GetComponent<PostgameMedal>()->MyBlockPattern() == this)
      pool->AddObjectToPool(medal);
  medals.clear();
  ReturnCounter();
}

void BlockPattern_Postgame::collectMedal() {
  if (!collectedInstance) SpawnCollectedObject();
  // Each medal of the pass a step higher than the one before.
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayMedal(currentCollected / std::max(1, RewardPerMedal()));
  currentCollected += RewardPerMedal();
  if (collectedSCL) collectedSCL->SetValue(float(currentCollected), collectedChangeSpeed);
}

void BlockPattern_Postgame::SpawnCollectedObject() {
  ObjectPool* pool = ObjectPool::Instance();
  const GameManager* director = GameManager::Instance();
  SceneObject* runner = director ? director->MainRunner() : nullptr;
  if (!pool || !collectedTemplate || !runner) return;
  collectedInstance =
      pool->Spawn(collectedTemplate, runner->transform.Position(), 0.0f, UIManager::WorldCanvas());
  if (!collectedInstance) return;
  UIL = collectedInstance->GetComponent<UILogic>();
  if (UIL) {
    UIL->offset = {0.0f, collectedVerticalOffset, 0.0f};
    UIL->AttachedObject = runner;
  }
  // The first child is the normal reward's icon, the second the multiplied one's.
  const bool multiplied = RewardPerMedal() != 1;
  Transform& counter = collectedInstance->transform;
  if (counter.ChildCount() > 0) counter.GetChild(0)->Owner().SetActive(!multiplied);
  if (counter.ChildCount() > 1) counter.GetChild(1)->Owner().SetActive(multiplied);
  collectedText = collectedInstance->GetComponentInChildren<UIText>(true);
  shownCollected = -1;
  collectedSCL = collectedInstance->GetComponent<SmoothCounterLogic>();
  if (collectedSCL) {
    collectedSCL->SetValue(0.0f);
    collectedSCL->SetValue(0.0f, collectedChangeSpeed);
  }
}

void BlockPattern_Postgame::Update() {
  BlockPattern::Update();
  if (!collectedText || !collectedSCL) return;
  // The string is made again only when the shown number changes.
  const int shown = int(collectedSCL->DisplayValue());
  if (shown != shownCollected) {
    shownCollected = shown;
    collectedText->SetText(TextFormat::Format(MultilanguageManager::CurrentCulture(), "+{0}x{1}",
                                              {shown, 2}));  // paid out doubled
  }
  // The number jitters upward by up to 0.1 while it counts.
  const float jitter = collectedSCL->Rolling() ? GetEffectsRandom().Range(0.0f, 1.0f) * 0.1f : 0.0f;
  if (UIL) UIL->offset = {0.0f, collectedVerticalOffset + jitter, 0.0f};
}

void BlockPattern_Postgame::ReturnCounter() {
  if (collectedInstance && collectedInstance->ActiveInHierarchy())
    if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(collectedInstance);
  collectedInstance = nullptr;
  collectedText = nullptr;
  collectedSCL = nullptr;
  UIL = nullptr;
}

void BlockPattern_Postgame::ExitPostgame() {
  ++exitCount;
  ReturnCounter();
  currentCollected *= 2;
  GameManager* director = GameManager::Instance();
  if (director) {
    PlayerSave& record = director->currentPlayerSave;
    PlayerSave::Increase(record.coins, currentCollected);
    PlayerSave::Increase(record.stat_coin_total, currentCollected);
    record.stat_coin_most = std::max(record.stat_coin_most, currentCollected);
    // The payout is written at once: a crash after the exit never costs it.
    director->Save();
  }
  currentCollected = 0;
  // The skin panel shows the medals just added.
  if (UIManager* ui = UIManager::Instance()) ui->RefreshSkinPanel();
}

void BlockPattern_Postgame::SpawnPostgameStat(Transform* attachObject,
                                              const std::string& displayString) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !attachObject) return;
  const UIManager* ui = UIManager::Instance();
  const ObjectTemplate* recipe = ui ? ui->StatText : nullptr;
  if (!recipe) return;
  SceneObject* label = pool->Spawn(recipe, Vec3{}, 0.0f, UIManager::WorldCanvas());
  auto* row = label ? label->GetComponent<UILogic_Stat>() : nullptr;
  if (!row) return;
  row->offset = {0.0f, -0.25f, -1.0f};
  row->statName = stat::unknown;
  row->SetDisplayString(displayString);
  row->AttachedObject = &attachObject->Owner();
}

}  // namespace quobble
