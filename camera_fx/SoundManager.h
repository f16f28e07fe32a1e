#pragma once
// The game's music and sound effects. On creation it puts the music loop
// (content/Audio/music_loop.json) and the sound effects
// (content/Audio/sound_effects.json) into the scene's audio bank, once per
// scene lifetime and only when the mix is heard: the effects synthesised at
// once, the loop's first second at once and the rest a slice a frame (about
// 30 s for the 62 s loop). Then it plays the loop through the menu and the
// runs. One mute silences everything; it is the
// record's `muteSound`, so muted stays muted after a restart.

#include <cstdint>
#include <string>

#include "core/SingleInstance.h"
#include "platform/audio/Audio.h"

namespace quobble {

class SoundManager : public SingleInstance<SoundManager> {
 public:
  enum class Effect : std::uint8_t {
    Tremble,       // the ceiling's warning shake: a rising rumble
    Slam,          // the ceiling hits the floor
    CloseCall,     // escaped by a hair
    Crush,         // the runner is caught
    HeartLost,     // a heart goes
    Revive,        // back on the track
    Medal,         // one medal of the tally; pitch rises with its index
    SkinUnlocked,  // a new runner skin
    Button,        // a UI press
    NewBest,       // the run goes past the record
  };
  static constexpr int kEffectCount = 10;

  float musicVolume = 0.55f;  // linear
  float effectVolume = 0.9f;  // linear
  const char* musicFile = "Audio/music_loop.json";
  const char* effectsFile = "Audio/sound_effects.json";

  // Played by the smash cycle (tremble, slam, close call, crush, heart lost,
  // revive); a skin unlocked plays when the skin manager reports one.
  // The record's flag plays Effect::NewBest once a run.
  // Every animated button (ButtonAnimator) plays Effect::Button on a press;
  // the sound button calls SetMuted.
  void Play(Effect effect, float pitch = 1.0f);
  // The medal at position `index` (0 = first) of a pass through the post-game
  // stretch: each one a step higher. Called as the runner picks each one up.
  void PlayMedal(int index);
  void StopTremble();
  // How many times `effect` has started playing since creation.
  int PlayCount(Effect effect) const { return playCounts[static_cast<int>(effect)]; }
  void SetMusicVolume(float volume);

  // Mutes or unmutes all sound and keeps the choice in the record.
  void SetMuted(bool muted);
  bool IsMuted() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LoadMusic();
  void LoadEffects();
  void OnSkinUnlocked(const std::string& id);

  const SoundBuffer* music = nullptr;
  const SoundBuffer* effects[kEffectCount] = {};
  int playCounts[kEffectCount] = {};
  VoiceId musicVoice = 0;
  VoiceId trembleVoice = 0;
};

}  // namespace quobble
