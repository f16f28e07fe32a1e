#pragma once
// The settings panel's language row: it shows the game's language by its own
// name, in its own script (the texts' languageName), and steps through the
// languages: the device's first, then every other language the game has texts
// for, in the list's order. The row and its right arrow step forward, the
// left arrow back (also the Left and Right keys while the panel is open). A
// step switches the game at once (every shown text and font follows) and
// stores the choice in the settings file; the device's own language is
// stored as no choice, so the game follows the device again. It lives on the
// settings button (always there), its row inside the panel.

#include <vector>

#include "core/SingleInstance.h"
#include "localization/SystemLanguage.h"

namespace quobble {

class UIButton;
class UIText;

class Menu_LanguageButtonLogic : public SingleInstance<Menu_LanguageButtonLogic> {
 public:
  UIButton* rowButton = nullptr;  // the whole row: steps forward
  UIButton* previousButton = nullptr;
  UIButton* nextButton = nullptr;
  UIText* nameText = nullptr;

  // The languages in the row's order: `device` first (English when the game
  // does not know it), then the others; Chinese, whose texts are
  // ChineseSimplified's, is left out.
  static std::vector<SystemLanguage> Choices(SystemLanguage device);
  // Steps `delta` places along Choices, round the ends.
  void Step(int delta);
  void Next() { Step(1); }
  void Previous() { Step(-1); }
  void InitText();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quobble
