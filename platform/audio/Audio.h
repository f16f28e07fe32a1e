#pragma once
// The audio layer as the game sees it, on the main thread: a bank of finished
// sounds, voices started, changed and stopped by handle, the music (a
// sequencer run a little ahead of the mix and streamed to it), the master
// mute, and the output the mix goes to. Requests travel to the mixer through a wait-free
// queue; the audio thread only pops them and mixes (see AudioMixer).
//
// The scene owns one; it outlives scene reloads, so sounds made once stay.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioCommand.h"
#include "platform/audio/AudioCommandQueue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/MusicSequencer.h"
#include "platform/audio/SoundBuffer.h"
#include "platform/audio/SoundSynthesis.h"
#include "platform/audio/StereoRing.h"

namespace quobble {

using VoiceId = std::uint32_t;  // 0 = no voice

class Audio final : private AudioSource {
 public:
  // Seconds of a slice-made bank sound synthesised per second of frames: 2
  // keeps ahead of a playing voice by a growing margin.
  static constexpr float kSynthesisSpeed = 2.0f;
  // Frames of music made ahead of the mix: more than an output's block
  // (1024 frames) and a frame's time, little enough that a change of section
  // is heard on the bar it was meant for.
  static constexpr std::uint32_t kMusicLead = 7200;  // 150 ms
  // The music's lead in the first frame for an output that builds its own
  // lead up (AudioOutput::BuildsUpLead): the page's first post (1024 frames)
  // and a 60 Hz frame (800); it then grows by kMusicChunk a frame.
  static constexpr std::uint32_t kMusicFirstLead = 2048;  // 43 ms

  Audio();
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The bank. A sound keeps its address for the life of this object.
  const SoundBuffer& AddSound(std::string name, std::vector<float> samples);
  // A sound made in slices and kept as 16-bit samples (within 16-bit rounding
  // of the floats; the output is 16-bit): its whole length is allocated now and the first
  // `leadSeconds` synthesised; then each AdvanceFrame synthesises
  // kSynthesisSpeed times the frame's time, before the output mixes the frame.
  // It may be played at once: a voice that reaches the unfinished part waits
  // there (never in step with the frames, where the lead only grows).
  const SoundBuffer& AddSynthesisedSound(std::string name,
                                         std::unique_ptr<SoundSynthesis> synthesis,
                                         float leadSeconds);
  // True while a sound is still being synthesised.
  bool Synthesising() const { return !synthesising.empty(); }
  const SoundBuffer* FindSound(const std::string& name) const;

  // The music from now on (replacing any before), synthesised kMusicLead
  // frames ahead of what the mix has taken, at the start of every frame
  // (from kMusicFirstLead up, after an output that builds its lead up starts).
  MusicSequencer& SetMusic(std::unique_ptr<MusicSequencer> sequencer);
  MusicSequencer* Music() { return music.get(); }
  void SetMusicVolume(float volume);

  VoiceId Play(const SoundBuffer& sound, const PlayParams& params = {});
  void Stop(VoiceId voice);
  void SetVolume(VoiceId voice, float volume);
  void StopAll();
  void SetMuted(bool muted);
  bool Muted() const { return muted; }

  // Replaces the output (the old one stops first); a null or failing output
  // leaves the null output in place. False if the new output failed to start.
  bool SetOutput(std::unique_ptr<AudioOutput> output);
  // Stops the output and puts the null output in its place; false when the
  // stopped output lost part of the mix (a file not written completely).
  bool CloseOutput();
  // False while the mix goes nowhere (the null output): callers may then skip
  // making sounds nobody hears.
  bool Audible() const { return audible; }
  // Once per game frame, with the frame's real time.
  void AdvanceFrame(float seconds);

  // Requests the queue had no room for (a burst of more than its capacity
  // within one audio callback).
  int DroppedCommands() const { return dropped; }

 private:
  void Render(float* out, int frames) override;
  void Drain() override;
  void Send(const AudioCommand& command);
  void Synthesise(float seconds);
  void FeedMusic();

  struct Synthesis {
    SoundBuffer* sound = nullptr;
    std::unique_ptr<SoundSynthesis> source;
    double seconds = 0.0;        // synthesised so far (ahead of the frames by the lead)
    std::vector<float> scratch;  // one chunk of floats before they become 16-bit
  };
  static constexpr std::size_t kSynthesisChunk = 4096;  // samples
  static constexpr std::uint32_t kMusicRing = 16384;    // frames, a power of two
  static constexpr std::uint32_t kMusicChunk = 1024;    // frames synthesised in one piece

  std::vector<std::unique_ptr<SoundBuffer>> bank;
  std::vector<Synthesis> synthesising;
  std::unique_ptr<MusicSequencer> music;
  StereoRing musicRing{kMusicRing};
  std::uint32_t musicLead = kMusicLead;  // frames, kMusicFirstLead..kMusicLead
  std::vector<float> musicChunk = std::vector<float>(2 * kMusicChunk);
  AudioCommandQueue queue;
  AudioMixer mixer;  // touched only by the consumer side
  std::unique_ptr<AudioOutput> output;
  VoiceId nextVoice = 1;
  bool muted = false;
  bool audible = false;
  int dropped = 0;
};

}  // namespace quobble
