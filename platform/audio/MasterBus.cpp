#include "platform/audio/MasterBus.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/audio/AudioFormat.h"

namespace quobble {
namespace {

constexpr double kHighPassHz = 20.0;
// Linear gain into the limiter: puts a run of the game near -16 LUFS.
constexpr float kTrim = 1.08f;
// The duck: effects whose peak passes the threshold push the music down by
// the square root of how far they pass it, to at most kDeepestDuck.
constexpr float kDuckThreshold = 0.3f;
constexpr float kDeepestDuck = 0.6f;  // about -4.4 dB
// Per-frame coefficients of one-pole glides at 48 kHz.
constexpr float kEffectRelease = 0.0003f;  // the effects' peak follower: about 70 ms
constexpr float kDuckAttack = 0.004f;      // about 5 ms
constexpr float kDuckRelease = 0.0004f;    // about 50 ms
constexpr float kLimitRelease = 0.00014f;  // about 150 ms

float Glide(float current, float target, float rate) { return current + (target - current) * rate; }

}  // namespace

MasterBus::MasterBus() {
  required.fill(1.0f);
  eased.fill(1.0f);
  // The bilinear transform of a Butterworth high-pass (Q = 1/sqrt 2).
  const double k = std::tan(double(kPi) * kHighPassHz / kAudioSampleRate);
  const double q = std::sqrt(0.5);
  const double norm = 1.0 / (1.0 + k / q + k * k);
  b0 = norm;
  b1 = -2.0 * norm;
  b2 = norm;
  a1 = 2.0 * (k * k - 1.0) * norm;
  a2 = (1.0 - k / q + k * k) * norm;
}

float MasterBus::DuckGain(float effectL, float effectR) {
  const float peak = std::max(std::fabs(effectL), std::fabs(effectR));
  effectLevel = peak > effectLevel ? peak : Glide(effectLevel, peak, kEffectRelease);
  const float target = effectLevel > kDuckThreshold
                           ? std::max(kDeepestDuck, std::sqrt(kDuckThreshold / effectLevel))
                           : 1.0f;
  duck = Glide(duck, target, target < duck ? kDuckAttack : kDuckRelease);
  return duck;
}

float MasterBus::Filter(HighPass& s, float in) const {
  const double x = in;
  const double y = b0 * x + b1 * s.x1 + b2 * s.x2 - a1 * s.y1 - a2 * s.y2;
  s.x2 = s.x1;
  s.x1 = x;
  s.y2 = s.y1;
  s.y1 = y;
  return float(y);
}

float MasterBus::LeastRequired() const {
  if (limiting == 0) return 1.0f;
  return *std::min_element(required.begin(), required.end());
}

// Puts a frame into the look-ahead and takes out the one kDelay frames older,
// with the gain that keeps it under the ceiling; returns that gain.
float MasterBus::Limit(float left, float right, float& outLeft, float& outRight) {
  outLeft = delay[std::size_t(2 * delayAt)];
  outRight = delay[std::size_t(2 * delayAt + 1)];
  delay[std::size_t(2 * delayAt)] = left;
  delay[std::size_t(2 * delayAt + 1)] = right;
  delayAt = (delayAt + 1) % kDelay;

  const float peak = std::max(std::fabs(left), std::fabs(right));
  const float need = peak > kCeiling ? kCeiling / peak : 1.0f;
  limiting += (need < 1.0f ? 1 : 0) - (required[std::size_t(at)] < 1.0f ? 1 : 0);
  required[std::size_t(at)] = need;
  const float least = LeastRequired();
  ease = least < ease ? least : Glide(ease, least, kLimitRelease);
  sum += double(ease) - double(eased[std::size_t(at)]);
  eased[std::size_t(at)] = ease;
  at = (at + 1) % kLookahead;
  gain = float(sum / kLookahead);
  return gain;
}

void MasterBus::Process(const float* music, const float* effects, float* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float d = DuckGain(effects[2 * i], effects[2 * i + 1]);
    const float left = Filter(highPass[0], music[2 * i] * d + effects[2 * i]) * kTrim;
    const float right = Filter(highPass[1], music[2 * i + 1] * d + effects[2 * i + 1]) * kTrim;
    float l = 0.0f, r = 0.0f;
    const float g = Limit(left, right, l, r);
    // Rounding may leave a hair over; the clamp takes that off.
    out[2 * i] = std::clamp(l * g, -kCeiling, kCeiling);
    out[2 * i + 1] = std::clamp(r * g, -kCeiling, kCeiling);
  }
}

}  // namespace quobble
