#pragma once
// A fixed ring of interleaved stereo frames from one producer (the main
// thread, which synthesises the music a little ahead) to one consumer (the
// mixer). Wait free on both sides: no lock, no allocation after construction.
// The counters only grow; the consumer reads what the producer has published.

#include <atomic>
#include <cstdint>
#include <vector>

namespace quobble {

class StereoRing {
 public:
  explicit StereoRing(std::uint32_t capacityFrames);  // a power of two

  std::uint32_t Capacity() const { return capacity; }
  // Producer side: frames the consumer has taken so far, and room to write.
  std::uint64_t FramesRead() const { return read.load(std::memory_order_acquire); }
  std::uint64_t FramesWritten() const { return written.load(std::memory_order_relaxed); }
  std::uint32_t Space() const;
  // Writes up to `frames` frames (as many as there is room for); returns how many.
  std::uint32_t Write(const float* stereo, std::uint32_t frames);
  // Consumer side: adds up to `frames` frames times `gain` into `out`; returns
  // how many there were.
  std::uint32_t AddInto(float* out, std::uint32_t frames, float gain);

 private:
  std::vector<float> samples;  // 2 × capacity
  std::uint32_t capacity;
  std::atomic<std::uint64_t> written{0};  // frames published, written by the producer
  std::atomic<std::uint64_t> read{0};     // frames taken, written by the consumer
};

}  // namespace quobble
