#include "platform/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace quobble {
namespace {
constexpr float kMinAttack = 0.001f;  // s: a shorter rise clicks
}

float Envelope::Held(float t) const {
  const float a = std::max(attack, kMinAttack);
  if (t < a) return t / a;
  if (decay <= 0.0f) return sustain;
  return sustain + (1.0f - sustain) * std::exp(-5.0f * (t - a) / decay);
}

float Envelope::At(float t, float gate) const {
  if (t < 0.0f) return 0.0f;
  if (t < gate) return Held(t);
  const float r = std::max(release, kMinAttack);
  const float u = (t - gate) / r;
  if (u >= 1.0f) return 0.0f;
  return Held(gate) * std::exp(-4.0f * u) * (1.0f - u);
}

}  // namespace quobble
