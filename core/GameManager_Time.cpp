// The director's time modifiers: one +0.2 speed-up per stage, added a second
// after the smash that follows the stage mark, all removed at the run
// transitions.

#include "core/GameManager.h"
#include "core/GlobalSettings.h"
#include "core/TimeManager.h"
#include "ui/UIManager.h"

namespace quobble {

// Each modifier leaves the TimeManager before its ownership moves to spareTimeMods, where
// delayTimescaleMod picks it up again instead of allocating.
void GameManager::removeAllTimeMods() {
  if (TimeManager* time = TimeManager::Instance())
    for (const auto& modifier : timeModList) time->RemoveTimeModifier(modifier.get());
  for (auto& modifier : timeModList) spareTimeMods.push_back(std::move(modifier));
  timeModList.clear();
}

Routine GameManager::delayTimescaleMod() {
  co_await WaitUntil{[this] { return isSmashing; }};
  co_await WaitWhile{[this] { return isSmashing; }};
  co_await WaitSeconds{1.0f};
  if (currentGameState != GameState::InGame) co_return;
  std::unique_ptr<TimeModifier> modifier;
  if (spareTimeMods.empty()) {
    modifier = std::make_unique<TimeModifier>(modifierType::multiplicative,
                                              GlobalSettings::timescale_increment);
  } else {
    modifier = std::move(spareTimeMods.back());
    spareTimeMods.pop_back();
    modifier->myModifierType = modifierType::multiplicative;
    modifier->value = GlobalSettings::timescale_increment;
  }
  timeModList.push_back(std::move(modifier));
  if (TimeManager* time = TimeManager::Instance()) time->AddTimeModifier(timeModList.back().get());
  // The notice follows the runner. A smash that crushed the runner leaves none
  // until the next one is sent in: the notice waits for it, unless the run
  // ended meanwhile.
  co_await WaitUntil{
      [this] { return currentRunner != nullptr || currentGameState != GameState::InGame; }};
  if (currentGameState != GameState::InGame) co_return;
  if (UIManager* ui = UIManager::Instance())
    ui->SpawnFollowerText(currentRunner, UIManager::CurrentTexts().dialogue_speedup,
                          {0.0f, 1.25f, 0.0f}, 0.125f, 1.5f, 0.125f);
}

}  // namespace quobble
