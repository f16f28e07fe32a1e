#pragma once
// A state-variable filter (trapezoidal form: stable under fast cutoff sweeps)
// with low-, high- and band-pass outputs.

#include <cstdint>

namespace quobble {

enum class FilterMode : std::uint8_t { None, LowPass, HighPass, BandPass };

class SynthFilter {
 public:
  explicit SynthFilter(FilterMode filterMode) : mode(filterMode) {}

  // cutoff in Hz (clamped below the Nyquist frequency), resonance 0..1.
  void Set(float cutoff, float resonance);
  float Process(float x);

 private:
  FilterMode mode;
  float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, k = 2.0f;
  float ic1 = 0.0f, ic2 = 0.0f;
};

}  // namespace quobble
