#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, blended linearly.
// Outside the keys the end keys hold; no keys give opaque white.

#include <vector>

#include "platform/Math.h"

namespace quobble {

class Gradient {
 public:
  struct ColorKey {
    float time;   // 0..1
    Color color;  // alpha ignored
  };
  struct AlphaKey {
    float time;  // 0..1
    float alpha;
  };

  Gradient() = default;
  Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
  // Two-key gradient from one colour (with its alpha) to another.
  static Gradient Between(Color from, Color to);

  Color Evaluate(float t) const;

 private:
  std::vector<ColorKey> colorKeys;  // sorted by time
  std::vector<AlphaKey> alphaKeys;  // sorted by time
};

}  // namespace quobble
