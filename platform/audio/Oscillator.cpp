#include "platform/audio/Oscillator.h"

#include <cmath>

#include "platform/Math.h"
#include "platform/audio/AudioFormat.h"

namespace quobble {
namespace {

// The correction that rounds a unit step at phase 0 over one sample each side.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

float Oscillator::NextNoise() {
  noise ^= noise << 13;
  noise ^= noise >> 17;
  noise ^= noise << 5;
  return static_cast<float>(noise) * (2.0f / 4294967295.0f) - 1.0f;
}

float Oscillator::Next(float frequency) {
  const float dt = std::fmin(frequency / float(kAudioSampleRate), 0.5f);
  float out = 0.0f;
  switch (wave) {
    case Waveform::Sine: out = std::sin(2.0f * kPi * phase); break;
    case Waveform::Saw: out = 2.0f * phase - 1.0f - PolyBlep(phase, dt); break;
    case Waveform::Square:
    case Waveform::Triangle: {
      float sq = phase < 0.5f ? 1.0f : -1.0f;
      sq += PolyBlep(phase, dt);
      sq -= PolyBlep(std::fmod(phase + 0.5f, 1.0f), dt);
      if (wave == Waveform::Square) {
        out = sq;
        break;
      }
      // A leaky integral of the square is a triangle of amplitude about 1.
      triangle = dt * 4.0f * sq + (1.0f - dt * 0.05f) * triangle;
      out = triangle;
      break;
    }
    case Waveform::Noise: out = NextNoise(); break;
  }
  phase += dt;
  if (phase >= 1.0f) phase -= 1.0f;
  return out;
}

}  // namespace quobble
