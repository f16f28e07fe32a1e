#pragma once
// One oscillator of the synthesiser: sine, square, saw, triangle or white
// noise, with a phase accumulator. Square and saw are smoothed at their steps
// (polynomial band limiting), so high notes do not alias into hiss.

#include <cstdint>

namespace quobble {

enum class Waveform : std::uint8_t { Sine, Square, Saw, Triangle, Noise };

class Oscillator {
 public:
  Oscillator(Waveform waveform, std::uint32_t noiseSeed) : wave(waveform), noise(noiseSeed | 1u) {}

  // The next sample in [-1, 1] at `frequency` Hz.
  float Next(float frequency);

 private:
  float NextNoise();

  Waveform wave;
  float phase = 0.0f;        // 0..1
  float triangle = -1.0f;    // integrated square, for the triangle
  std::uint32_t noise = 1u;  // xorshift state
};

}  // namespace quobble
