#include "platform/audio/StereoRoom.h"

#include <cstddef>

namespace quobble {
namespace {

constexpr float kFeedback = 0.84f;      // of each comb: the length of the tail
constexpr float kDamping = 0.35f;       // 0..1: how fast the highs die in the tail
constexpr float kDiffusion = 0.5f;      // of the all-passes
constexpr std::size_t kPreDelay = 576;  // samples: 12 ms at 48 kHz
// Samples at 48 kHz, all prime, so no two echoes pile up on one another.
constexpr std::size_t kCombLengths[2][4] = {{1687, 1601, 2053, 2251}, {1733, 1559, 2111, 2203}};
constexpr std::size_t kDiffuserLengths[2][2] = {{523, 241}, {547, 263}};
constexpr float kCombScale = 0.25f;  // the four combs' sum back to about the send's level

}  // namespace

StereoRoom::StereoRoom() : preDelay(kPreDelay, 0.0f) {
  for (std::size_t s = 0; s < 2; ++s) {
    for (std::size_t c = 0; c < kCombs; ++c)
      sides[s].combs[c].line.assign(kCombLengths[s][c], 0.0f);
    for (std::size_t d = 0; d < kDiffusers; ++d)
      sides[s].diffusers[d].line.assign(kDiffuserLengths[s][d], 0.0f);
  }
}

float StereoRoom::Comb(Delay& d, float in) {
  const float out = d.line[d.at];
  d.damped = out + (d.damped - out) * kDamping;
  d.line[d.at] = in + d.damped * kFeedback;
  if (++d.at == d.line.size()) d.at = 0;
  return out;
}

float StereoRoom::Diffuse(Delay& d, float in) {
  const float delayed = d.line[d.at];
  const float out = delayed - in * kDiffusion;
  d.line[d.at] = in + delayed * kDiffusion;
  if (++d.at == d.line.size()) d.at = 0;
  return out;
}

float StereoRoom::Answer(Side& side, float in) {
  float sum = 0.0f;
  for (Delay& comb : side.combs) sum += Comb(comb, in);
  float out = sum * kCombScale;
  for (Delay& diffuser : side.diffusers) out = Diffuse(diffuser, out);
  return out;
}

void StereoRoom::Process(const float* send, float* out, int frames, float wet) {
  for (int i = 0; i < frames; ++i) {
    const float in = preDelay[preAt];
    preDelay[preAt] = send[i];
    if (++preAt == preDelay.size()) preAt = 0;
    out[2 * i] += Answer(sides[0], in) * wet;
    out[2 * i + 1] += Answer(sides[1], in) * wet;
  }
}

}  // namespace quobble
