#pragma once
// A mono sound at the audio layer's sample rate, as floats or, for a long
// one (half the memory), as 16-bit samples. The mixer reads it from the
// audio thread while the main thread holds it. A finished sound is immutable;
// a sound still being synthesised (see Audio::AddSynthesisedSound) has its
// whole length allocated up front and grows only past `ready`: the main thread
// writes the samples, then publishes them by raising `ready`, and the mixer
// reads no sample at or past it.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quobble {

struct SoundBuffer {
  SoundBuffer(std::string soundName, std::vector<float> soundSamples)
      : name(std::move(soundName)), samples(std::move(soundSamples)) {}

  static constexpr float kPcmScale = 1.0f / 32767.0f;  // a 16-bit sample to [-1, 1]

  std::size_t Length() const { return samples.empty() ? pcm.size() : samples.size(); }

  // Samples the mixer may read: all of them once the sound is finished.
  std::size_t Ready() const {
    const std::size_t n = ready.load(std::memory_order_acquire);
    return n < Length() ? n : Length();
  }

  std::string name;
  std::vector<float> samples;     // mono, kAudioSampleRate, in [-1, 1]
  std::vector<std::int16_t> pcm;  // the same as 16-bit, when `samples` is empty
  std::atomic<std::size_t> ready{static_cast<std::size_t>(-1)};  // -1: finished
};

}  // namespace quobble
