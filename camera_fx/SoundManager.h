#pragma once
// The game's music and sound effects. On creation it gives the scene's audio
// the music (the score content/Audio/music_loop.json, played by a sequencer
// a little ahead of the mix) and puts the sound effects
// (content/Audio/sound_effects.json) into its bank, once per scene lifetime
// and only when the mix is heard; the score's reading and the effects'
// synthesis are pieces of the scene's deferred work. Every frame the music follows the game:
// the "menu" section on the title screen, "run" through a run (intensity 0
// while the runner sets off, 1 in the first speed stage, one more layer of
// tracks at each stage after, up to the score's top intensity), a
// "sting" on the next beat when the last heart is lost, running on into
// "post" over the post-game stretch, and the short "newbest" on the next
// beat when a run goes past the record; each other change on the next bar line. The
// effects are panned by where they happen on the screen: the runner's
// effects where the runner is, the ceiling's and the buttons' in the centre.
// One mute silences everything; it is the record's `muteSound`, so muted
// stays muted after a restart.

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

  float musicVolume = 1.0f;   // linear, into the master bus
  float effectVolume = 0.5f;  // linear, into the master bus: under the music
  float panWidth = 0.7f;      // pan of an effect at the screen's edge (0..1)
  const char* musicFile = "Audio/music_loop.json";
  const char* effectsFile = "Audio/sound_effects.json";

  // Played by the smash cycle (tremble, slam, close call, crush, heart lost,
  // revive); a skin unlocked plays when the skin manager reports one.
  // Every animated button (ButtonAnimator) plays Effect::Button on a press;
  // the sound button calls SetMuted.
  void Play(Effect effect, float pitch = 1.0f);
  // The medal at position `index` (0 = first) of a pass through the post-game
  // stretch: each one a step higher. Called as the runner picks each one up.
  void PlayMedal(int index);
  void StopTremble();
  // The run has gone past the record: the music's "newbest" sting from its
  // next beat, leading back into the run's music. Where no music can carry
  // it (none heard, no such section, the music's volume at 0) the effect
  // Effect::NewBest stands in. A mute silences either.
  void PlayNewBest();
  // How many times the music was asked for its new-best sting since creation.
  int NewBestStings() const { return newBestStings; }
  // How many times `effect` has started playing since creation.
  int PlayCount(Effect effect) const { return playCounts[static_cast<int>(effect)]; }
  void SetMusicVolume(float volume);

  // Mutes or unmutes all sound and keeps the choice in the record.
  void SetMuted(bool muted);
  bool IsMuted() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The score's sections the game moves between; -1 where the score has none.
  struct Sections {
    int menu = -1;
    int run = -1;
    int sting = -1;
    int post = -1;
    int newBest = -1;
  };
  void FollowGame(MusicSequencer& music);
  void LogSection(const MusicSequencer& music);
  float PanOf(Effect effect) const;
  void LoadMusic();
  void LoadEffects();
  void OnSkinUnlocked(const std::string& id);

  const SoundBuffer* effects[kEffectCount] = {};
  int playCounts[kEffectCount] = {};
  Sections sections;
  bool stung = false;         // the sting of this run's end is asked for
  bool newBestAsked = false;  // the new-best sting is asked for or playing
  int newBestStings = 0;
  int heardSection = -1;  // the section and intensity last logged
  int heardIntensity = -1;
  VoiceId trembleVoice = 0;
};

}  // namespace quobble
