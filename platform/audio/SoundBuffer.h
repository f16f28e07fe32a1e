#pragma once
// A finished mono sound at the audio layer's sample rate. Immutable once made:
// the mixer reads it from the audio thread while the main thread holds it.

#include <string>
#include <vector>

namespace quobble {

struct SoundBuffer {
  std::string name;
  std::vector<float> samples;  // mono, kAudioSampleRate, in [-1, 1]
};

}  // namespace quobble
