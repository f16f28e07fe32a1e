#include "ui/Menu_AudioButtonLogic.h"

#include "camera_fx/SoundManager.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

namespace quobble {

void Menu_AudioButtonLogic::OnEnable() {
  if (UIButton* button = GetComponent<UIButton>())
    button->onClick.Subscribe(this, &Menu_AudioButtonLogic::OnPressed);
  StartRoutine(WaitForRecord());
}

void Menu_AudioButtonLogic::OnDisable() {
  if (UIButton* button = GetComponent<UIButton>()) button->onClick.Unsubscribe(this);
}

// The record is loaded by the director's creation; until then the scene's picture shows.
Routine Menu_AudioButtonLogic::WaitForRecord() {
  co_await WaitWhile{[] {
    const GameManager* director = GameManager::Instance();
    return !director || !director->Initialized();
  }};
  UpdateImageAndAudioSource();
}

void Menu_AudioButtonLogic::UpdateImageAndAudioSource() {
  const GameManager* director = GameManager::Instance();
  if (!director) return;
  const bool muted = director->currentPlayerSave.muteSound;
  if (image) image->sprite = muted ? spr_audioOff : spr_audioOn;
  GetScene().audio.SetMuted(muted);
}

void Menu_AudioButtonLogic::OnPressed() {
  GameManager* director = GameManager::Instance();
  if (!director) return;
  const bool muted = !director->currentPlayerSave.muteSound;
  // The sound manager keeps the choice in the record and saves it at once:
  // a setting the player just chose survives a crash as well as a quit.
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetMuted(muted);
  } else {
    director->currentPlayerSave.muteSound = muted;
    director->Save();
  }
  UpdateImageAndAudioSource();
}

}  // namespace quobble
