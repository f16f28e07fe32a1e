#pragma once
// A mono sound at the audio layer's sample rate. The mixer reads it from the
// audio thread while the main thread holds it. A finished sound is immutable;
// a sound still being synthesised (see Audio::AddSynthesisedSound) has its
// whole length allocated up front and grows only past `ready`: the main thread
// writes the samples, then publishes them by raising `ready`, and the mixer
// reads no sample at or past it.

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace quobble {

struct SoundBuffer {
  SoundBuffer(std::string soundName, std::vector<float> soundSamples)
      : name(std::move(soundName)), samples(std::move(soundSamples)) {}

  // Samples the mixer may read: all of them once the sound is finished.
  std::size_t Ready() const {
    const std::size_t n = ready.load(std::memory_order_acquire);
    return n < samples.size() ? n : samples.size();
  }

  std::string name;
  std::vector<float> samples;  // mono, kAudioSampleRate, in [-1, 1]
  std::atomic<std::size_t> ready{static_cast<std::size_t>(-1)};  // -1: finished
};

}  // namespace quobble
