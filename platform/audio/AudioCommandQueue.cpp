#include "platform/audio/AudioCommandQueue.h"

namespace quobble {

static_assert((AudioCommandQueue::kCapacity & (AudioCommandQueue::kCapacity - 1)) == 0);

bool AudioCommandQueue::Push(const AudioCommand& command) {
  const std::uint32_t t = tail.load(std::memory_order_relaxed);
  if (t - head.load(std::memory_order_acquire) >= kCapacity) return false;
  ring[t & (kCapacity - 1)] = command;
  tail.store(t + 1, std::memory_order_release);
  return true;
}

bool AudioCommandQueue::Pop(AudioCommand& command) {
  const std::uint32_t h = head.load(std::memory_order_relaxed);
  if (h == tail.load(std::memory_order_acquire)) return false;
  command = ring[h & (kCapacity - 1)];
  head.store(h + 1, std::memory_order_release);
  return true;
}

}  // namespace quobble
