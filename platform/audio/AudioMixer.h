#pragma once
// The mix: a fixed set of voices, each playing one sound with its volume,
// pitch and pan, summed into interleaved stereo and clipped to [-1, 1]. Runs
// on the audio thread; allocates nothing and takes no lock. Plain C++, so
// tests run it without a device.
//
// Voice stealing: a new sound takes a free voice; with none free it takes the
// voice of the lowest priority (the oldest among equals), but never one of a
// higher priority than its own: then the new sound is dropped.
//
// Volume changes, stops and the master mute glide over about 5 ms, so that
// nothing clicks.

#include <array>
#include <cstdint>

#include "platform/audio/AudioCommand.h"

namespace quobble {

class AudioMixer {
 public:
  static constexpr int kVoiceCount = 32;

  void Apply(const AudioCommand& command);
  // Writes `frames` stereo frames (2 × frames floats) to `out`.
  void Mix(float* out, int frames);

  int ActiveVoices() const;
  bool IsPlaying(std::uint32_t voice) const;
  bool Muted() const { return muted; }

 private:
  struct Voice {
    const SoundBuffer* sound = nullptr;  // nullptr: free
    std::uint32_t handle = 0;
    std::uint64_t started = 0;  // order of starting, for stealing the oldest
    double position = 0.0;      // samples into the sound
    float step = 1.0f;          // samples per output frame (the pitch)
    float gain = 0.0f;          // current linear gain
    float target = 0.0f;        // gain the voice glides to
    float panLeft = 1.0f;
    float panRight = 1.0f;
    bool loop = false;
    bool stopping = false;  // fading out; freed when silent
    int priority = 0;
  };

  void Start(const AudioCommand& command);
  Voice* Find(std::uint32_t handle);
  Voice* VoiceFor(int priority);
  void MixVoice(Voice& voice, float* out, int frames);
  // `at(i)`: sample i of the voice's sound, float or 16-bit.
  template <typename SampleAt>
  void MixSamples(Voice& voice, SampleAt at, float* out, int frames);

  std::array<Voice, kVoiceCount> voices{};
  std::uint64_t startCount = 0;
  bool muted = false;
  float masterGain = 1.0f;  // glides to 0 (muted) or 1
};

}  // namespace quobble
