#include "ui/UILogic_Stat.h"

#include <string>

#include "core/GameManager.h"
#include "localization/TextDatabase.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIText.h"
#include "ui/UIManager.h"

namespace quobble {

void UILogic_Stat::SetStat(stat s) {
  statName = s;
  statPending = true;
}

void UILogic_Stat::OnEnable() {
  TextDatabase::OnLanguageChanged.Subscribe([this] { statPending = true; }, this);
}

void UILogic_Stat::OnDisable() {
  TextDatabase::OnLanguageChanged.Unsubscribe(this);
  UILogic::OnDisable();
}

void UILogic_Stat::WriteStat() {
  statPending = false;
  if (statName == stat::unknown) return;  // a ready text
  const char* name = PlayerSave::StatName(statName);
  const std::string* label =
      name ? TextDatabase::FindCurrentText(std::string("stat_") + name) : nullptr;
  prefix = label ? *label + ": " : std::string();
  const GameManager* director = GameManager::Instance();
  suffix = director ? director->currentPlayerSave.getStatString(statName) : std::string();
  displayString = prefix + suffix;
}

void UILogic_Stat::LateUpdate() {
  if (statPending) WriteStat();
  const GameManager* director = GameManager::Instance();
  const UIManager* ui = UIManager::Instance();
  const bool hidden =
      (ui && ui->InSkinPanel()) || !(director && director->currentPlayerSave.playedTutorial);
  // The text is laid out again only when what it shows changes.
  setText(hidden ? emptyText : displayString);
  // In the menu a row shows only where nothing covers it and the screen holds it whole.
  if (UIText* text = GetComponent<UIText>()) {
    const bool menu = director && director->CurrentGameState() == GameState::InMenu;
    UIRect block;
    const bool covered = menu && ui && text->ScreenBlock(block) && ui->MenuCovers(block);
    text->SetAlpha(covered ? 0.0f : 1.0f);
  }
  UILogic::LateUpdate();
}

}  // namespace quobble
