#pragma once
// The audio layer as the game sees it, on the main thread: a bank of finished
// sounds, voices started, changed and stopped by handle, the master mute, and
// the output the mix goes to. Requests travel to the mixer through a wait-free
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
#include "platform/audio/SoundBuffer.h"

namespace quobble {

using VoiceId = std::uint32_t;  // 0 = no voice

class Audio final : private AudioSource {
 public:
  Audio();
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The bank. A sound keeps its address for the life of this object.
  const SoundBuffer& AddSound(std::string name, std::vector<float> samples);
  const SoundBuffer* FindSound(const std::string& name) const;

  VoiceId Play(const SoundBuffer& sound, const PlayParams& params = {});
  void Stop(VoiceId voice);
  void SetVolume(VoiceId voice, float volume);
  void StopAll();
  void SetMuted(bool muted);
  bool Muted() const { return muted; }

  // Replaces the output (the old one stops first); a null or failing output
  // leaves the null output in place. False if the new output failed to start.
  bool SetOutput(std::unique_ptr<AudioOutput> output);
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

  std::vector<std::unique_ptr<SoundBuffer>> bank;
  AudioCommandQueue queue;
  AudioMixer mixer;  // touched only by the consumer side
  std::unique_ptr<AudioOutput> output;
  VoiceId nextVoice = 1;
  bool muted = false;
  bool audible = false;
  int dropped = 0;
};

}  // namespace quobble
