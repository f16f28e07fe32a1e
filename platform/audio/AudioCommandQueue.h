#pragma once
// A fixed ring of commands from one producer (the main thread) to one consumer
// (the audio thread, or the frame step of an offline output). Wait free on both
// sides: no lock, no allocation after construction.

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/audio/AudioCommand.h"

namespace quobble {

class AudioCommandQueue {
 public:
  static constexpr std::uint32_t kCapacity = 256;  // commands; a power of two

  // Producer side. False when the ring is full (the command is dropped).
  bool Push(const AudioCommand& command);
  // Consumer side. False when the ring is empty.
  bool Pop(AudioCommand& command);

 private:
  std::array<AudioCommand, kCapacity> ring{};
  std::atomic<std::uint32_t> head{0};  // next slot to read, written by the consumer
  std::atomic<std::uint32_t> tail{0};  // next slot to write, written by the producer
};

}  // namespace quobble
