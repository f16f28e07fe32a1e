#pragma once
// The music on/off button of the menu. The choice is the player record's
// `muteSound`, saved with it, so the music stays off across launches.

#include <string>

#include "core/SingleInstance.h"

namespace quobble {

class UIImage;

class Menu_AudioButtonLogic : public SingleInstance<Menu_AudioButtonLogic> {
 public:
  UIImage* image = nullptr;  // the button's picture
  std::string spr_audioOn = "icon_music";
  std::string spr_audioOff = "icon_music_off";

  void OnPressed();
  void UpdateImageAndAudioSource();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine WaitForRecord();
};

}  // namespace quobble
