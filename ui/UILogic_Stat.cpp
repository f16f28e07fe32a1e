#include "ui/UILogic_Stat.h"

#include <string>

#include "core/GameManager.h"
#include "localization/TextDatabase.h"
#include "platform/render/TextRenderer.h"

namespace quobble {

void UILogic_Stat::SetStat(stat s) {
  statName = s;
  const char* name = PlayerSave::StatName(s);
  const std::string* label =
      name ? TextDatabase::FindCurrentText(std::string("stat_") + name) : nullptr;
  prefix = label ? *label + ": " : std::string();
  const GameManager* director = GameManager::Instance();
  suffix = director ? director->currentPlayerSave.getStatString(s) : std::string();
  displayString = prefix + suffix;
}

void UILogic_Stat::LateUpdate() {
  if (myText) {
    const GameManager* director = GameManager::Instance();
    const bool tutorialPlayed = director && director->currentPlayerSave.playedTutorial;
    // Pending the screen flow: also empty while UIManager.InSkinPanel.
    myText->text = tutorialPlayed ? displayString : std::string();
  }
  Follow();
}

}  // namespace quobble
