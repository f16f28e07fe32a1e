/*
 * Compares the screen's height and width on every update and passes the result to Show, which
 * switches the cover, and Hold, which adds or removes the time modifier.
 */
#include "ui/UITurnScreenLogic.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "localization/TextDatabase.h"
#include "platform/Scene.h"
#include "platform/ui/UIText.h"

namespace quobble {

void UITurnScreenLogic::OnEnable() {
  TextDatabase::OnLanguageChanged.Subscribe(this, &UITurnScreenLogic::InitText);
}

// Update no longer runs once disabled, so the cover and the time modifier are both released here.
void UITurnScreenLogic::OnDisable() {
  TextDatabase::OnLanguageChanged.Unsubscribe(this);
  Show(false);
  Hold(false);
}

void UITurnScreenLogic::Update() {
  const Scene& scene = GetScene();
  // The switch to the touch wording is one-way; nothing here sets touchDevice back.
  for (const Pointer& pointer : scene.input.Pointers())
    if (pointer.id > 0 && !touchDevice) {
      touchDevice = true;
      InitText();
    }
  // A square screen counts as wide, since only a strictly greater height shows the cover.
  const bool tall = shownToPlayer && scene.screen.height > scene.screen.width;
  if (tall != showing) Show(tall);
  // The menu goes on behind the cover (it has nothing to lose); a run waits.
  const GameManager* director = GameManager::Instance();
  Hold(showing && director && director->CurrentGameState() != GameState::InMenu);
}

void UITurnScreenLogic::InitText() {
  const TextData& texts = TextDatabase::CurrentTexts();
  if (text) text->SetText(touchDevice ? texts.turn_phone : texts.turn_window);
}

void UITurnScreenLogic::Show(bool show) {
  showing = show;
  if (cover) cover->SetActive(show);
  if (show) InitText();
}

void UITurnScreenLogic::Hold(bool hold) {
  // Update calls this each time, so the early return keeps the modifier from being added twice.
  if (hold == holding) return;
  holding = hold;
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  if (hold)
    time->AddTimeModifier(&holdTime);
  else
    time->RemoveTimeModifier(&holdTime);
}

}  // namespace quobble
