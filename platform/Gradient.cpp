#include "platform/Gradient.h"

#include <algorithm>

namespace quobble {
namespace {

template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float s = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return Lerp(get(keys[i - 1]), get(keys[i]), s);
    }
  }
  return get(keys.back());
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {
  std::stable_sort(colorKeys.begin(), colorKeys.end(),
                   [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                   [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

Gradient Gradient::Between(Color from, Color to) {
  return Gradient({{0.0f, from}, {1.0f, to}}, {{0.0f, from.a}, {1.0f, to.a}});
}

Color Gradient::Evaluate(float t) const {
  Color c = Sample(colorKeys, t, Color{}, [](const ColorKey& k) { return k.color; });
  c.a = Sample(alphaKeys, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace quobble
