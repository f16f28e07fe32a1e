#pragma once
// The in-run pause button. A press (of the button, Escape, or the full-screen
// "tap anywhere" control shown while paused) flips the pause: paused, the game
// time stands still (and with it the smash clock), the distance bar and the
// hearts hide; resumed, they show again with the current hearts. The paused
// screen's "end run" control resumes and asks the director to end the run.

#include <string>

#include "core/SingleInstance.h"

namespace quobble {

class UIButton;
class UIImage;

class Menu_PauseButtonLogic : public SingleInstance<Menu_PauseButtonLogic> {
 public:
  UIImage* image = nullptr;  // the button's picture
  std::string spr_pause = "icon_pause";
  std::string spr_resume = "icon_play";
  SceneObject* tapAnywhereButton = nullptr;  // with a UIButton and a UIText
  UIButton* endRunButton = nullptr;          // inside tapAnywhereButton, with a UIText
  bool isPaused = false;

  void OnPressed();
  // Only while paused: resumes, then the director ends the run.
  void EndRun();
  void UpdateImage();
  void UpdateRunnersAndGameLogic();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace quobble
