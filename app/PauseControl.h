#pragma once
// Stand-in for the pause button's logic until the menu buttons arrive: a
// click (or Escape) in a run pauses the game's time, hides the hearts and
// shows the pause panel; the next click resumes and shows the current hearts
// again.

#include "core/SingleInstance.h"

namespace quobble {

class UIImage;

class PauseControl : public SingleInstance<PauseControl> {
 public:
  SceneObject* pausePanel = nullptr;  // shown while paused
  UIImage* icon = nullptr;            // the button's icon: pause while running, play while paused

  void Toggle();
  bool Paused() const { return paused; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetPaused(bool value);
  bool paused = false;
};

}  // namespace quobble
