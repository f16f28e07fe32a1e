#include "platform/Random.h"

namespace quobble {

float Random::Range(float min, float max) {
  // Draw on a 2^24 grid of [0, 1], both ends reachable, so float ranges include max.
  constexpr std::uint32_t kSteps = 1u << 24;
  const std::uint32_t step = engine() % (kSteps + 1);
  const float t = static_cast<float>(step) / static_cast<float>(kSteps);
  return min + (max - min) * t;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return min + static_cast<int>(engine() % span);
}

}  // namespace quobble
