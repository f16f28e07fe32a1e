#include "platform/audio/StereoRing.h"

#include <algorithm>
#include <cassert>

namespace quobble {

StereoRing::StereoRing(std::uint32_t capacityFrames)
    : samples(std::size_t(capacityFrames) * 2, 0.0f), capacity(capacityFrames) {
  assert(capacity > 0 && (capacity & (capacity - 1)) == 0 && "a power of two");
}

std::uint32_t StereoRing::Space() const {
  return capacity - std::uint32_t(FramesWritten() - FramesRead());
}

std::uint32_t StereoRing::Write(const float* stereo, std::uint32_t frames) {
  const std::uint64_t at = written.load(std::memory_order_relaxed);
  const std::uint32_t n = std::min(frames, Space());
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::size_t slot = std::size_t((at + i) & (capacity - 1)) * 2;
    samples[slot] = stereo[2 * i];
    samples[slot + 1] = stereo[2 * i + 1];
  }
  written.store(at + n, std::memory_order_release);
  return n;
}

std::uint32_t StereoRing::AddInto(float* out, std::uint32_t frames, float gain) {
  const std::uint64_t at = read.load(std::memory_order_relaxed);
  const std::uint64_t ready = written.load(std::memory_order_acquire) - at;
  const auto n = std::uint32_t(std::min<std::uint64_t>(frames, ready));
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::size_t slot = std::size_t((at + i) & (capacity - 1)) * 2;
    out[2 * i] += samples[slot] * gain;
    out[2 * i + 1] += samples[slot + 1] * gain;
  }
  read.store(at + n, std::memory_order_release);
  return n;
}

}  // namespace quobble
