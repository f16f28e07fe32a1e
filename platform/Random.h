#pragma once
// The game's one random generator; seeded, so that a run can be replayed.

#include <cstdint>
#include <random>

namespace quobble {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine(seed) {}

  void Seed(std::uint32_t seed) { engine.seed(seed); }

  // A float in [min, max]: both ends included.
  float Range(float min, float max);
  // An int in [min, max): the top excluded; min when the range is empty.
  int Range(int min, int max);
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 engine;
};

}  // namespace quobble
