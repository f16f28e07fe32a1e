#include "platform/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/audio/AudioFormat.h"

namespace quobble {

void SynthFilter::Set(float cutoff, float resonance) {
  const float fc = std::clamp(cutoff, 10.0f, 0.45f * float(kAudioSampleRate));
  const float g = std::tan(kPi * fc / float(kAudioSampleRate));
  k = std::max(2.0f - 2.0f * std::clamp(resonance, 0.0f, 1.0f), 0.05f);
  a1 = 1.0f / (1.0f + g * (g + k));
  a2 = g * a1;
  a3 = g * a2;
}

float SynthFilter::Process(float x) {
  if (mode == FilterMode::None) return x;
  const float v3 = x - ic2;
  const float v1 = a1 * ic1 + a2 * v3;
  const float v2 = ic2 + a2 * ic1 + a3 * v3;
  ic1 = 2.0f * v1 - ic1;
  ic2 = 2.0f * v2 - ic2;
  switch (mode) {
    case FilterMode::LowPass: return v2;
    case FilterMode::HighPass: return x - k * v1 - v2;
    case FilterMode::BandPass: return v1;
    case FilterMode::None: break;
  }
  return x;
}

}  // namespace quobble
