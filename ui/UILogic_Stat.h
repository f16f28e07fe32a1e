#pragma once
// A statistic row in the world: "<name>: <value>" of one record statistic, or
// a ready text (stat unknown). Hidden while the skin panel is open and before
// the tutorial has been played. A statistic's text is made at the row's next
// late update, and again after a language change: rows laid while the scene
// comes alive are given their statistic before the texts and the record are
// loaded.

#include <string>

#include "persistence/PlayerSave.h"
#include "ui/UILogic.h"

namespace quobble {

class UILogic_Stat : public UILogic {
 public:
  stat statName = stat::unknown;  // the statistic shown; unknown for a ready text
  std::string prefix;             // the statistic's localized name and ": "
  std::string suffix;             // the statistic's value as text
  std::string displayString;      // the text to show

  void SetStat(stat s);
  void SetDisplayString(const std::string& text) { displayString = text; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void WriteStat();

  const std::string emptyText;
  bool statPending = false;  // the statistic's text is still to be made
};

}  // namespace quobble
