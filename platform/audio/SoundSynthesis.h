#pragma once
// A sound made in slices: the audio layer asks for its samples in order, a
// slice per game frame, so a long sound costs nothing up
// front. Runs on the main thread.

#include <cstddef>

namespace quobble {

class SoundSynthesis {
 public:
  virtual ~SoundSynthesis() = default;
  // Mono samples at kAudioSampleRate.
  virtual std::size_t Length() const = 0;
  // Writes the finished samples [from, to) into out[0, to - from), which
  // hold zeros. Called with from = the previous call's to, starting at 0.
  virtual void Render(float* out, std::size_t from, std::size_t to) = 0;
};

}  // namespace quobble
