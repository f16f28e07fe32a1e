#pragma once
// The mix: a fixed set of voices (the effects), each playing one sound with
// its volume, pitch and pan (constant power), summed into interleaved stereo;
// the music, streamed in from a ring the main thread fills, at its own
// volume; both through the master bus (ducking, high-pass, limiter: see
// MasterBus), then the master mute. Runs on the audio thread; allocates
// nothing and takes no lock. Plain C++, so tests run it without a device.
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
#include "platform/audio/MasterBus.h"

namespace quobble {

class StereoRing;

class AudioMixer {
 public:
  static constexpr int kVoiceCount = 32;

  void Apply(const AudioCommand& command);
  // Writes `frames` mastered stereo frames (2 × frames floats) to `out`.
  void Mix(float* out, int frames);
  // Writes the effects alone, unmastered, to `out` (what Mix starts from).
  void MixVoices(float* out, int frames);
  // The music's stream, read from the audio thread; set before mixing starts.
  void SetMusic(StereoRing* ring) { music = ring; }

  int ActiveVoices() const;
  bool IsPlaying(std::uint32_t voice) const;
  bool Muted() const { return muted; }
  const MasterBus& Master() const { return master; }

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

  static constexpr int kBlock = 256;  // frames mastered in one piece

  std::array<Voice, kVoiceCount> voices{};
  std::uint64_t startCount = 0;
  bool muted = false;
  float masterGain = 1.0f;  // glides to 0 (muted) or 1
  bool mixedAny = false;    // a sample has been mixed: a mute glides from then on
  StereoRing* music = nullptr;
  float musicGain = 1.0f;    // current
  float musicTarget = 1.0f;  // glided to
  MasterBus master;
  std::array<float, 2 * kBlock> musicBlock{};
  std::array<float, 2 * kBlock> effectBlock{};
};

}  // namespace quobble
