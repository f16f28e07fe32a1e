#pragma once
// The last stage of the mix, on the audio thread: the music and the effects
// come in as two stereo buses and leave as one, mastered:
// - the music ducks a little under a loud effect (the slam, the crush) and
//   comes back within a quarter of a second;
// - a high-pass at 20 Hz takes out any offset the voices carry;
// - a trim sets the loudness, and a look-ahead limiter holds every sample
//   under the ceiling: it sees each peak 1.3 ms before it plays and has
//   turned the gain down by then, smoothly, so it never clips; the ceiling
//   leaves room for the peaks between samples that a converter makes.
//   The gain needed by each frame is taken as the least over the look-ahead
//   window, eased back up over about 150 ms, then averaged over the window:
//   every frame is at or under the gain it needs, with no step in the gain.
// Allocates nothing after construction; delays the mix by kDelay frames.

#include <array>

namespace quobble {

class MasterBus {
 public:
  static constexpr int kLookahead = 64;          // frames
  static constexpr int kDelay = kLookahead - 1;  // frames the mix comes out late
  static constexpr float kCeiling = 0.8128f;     // -1.8 dBFS, linear

  MasterBus();

  // Mixes `frames` interleaved stereo frames of `music` and `effects` into
  // `out` (written, not added to).
  void Process(const float* music, const float* effects, float* out, int frames);

  // The music's gain from the duck now, 0..1.
  float Duck() const { return duck; }
  // The limiter's gain now, 0..1.
  float Reduction() const { return gain; }

 private:
  struct HighPass {
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
  };
  float DuckGain(float effectL, float effectR);
  float Filter(HighPass& state, float x) const;
  float Limit(float left, float right, float& outLeft, float& outRight);
  float LeastRequired() const;

  // Ducking.
  float effectLevel = 0.0f;  // a peak follower of the effects
  float duck = 1.0f;
  // High-pass coefficients (second order, Butterworth) and a state a channel.
  double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
  std::array<HighPass, 2> highPass{};
  // Limiter: the delayed frames; over the window, the gain each frame needs
  // and the eased gains averaged; the gain now.
  std::array<float, 2 * kDelay> delay{};
  int delayAt = 0;
  std::array<float, kLookahead> required{};
  std::array<float, kLookahead> eased{};
  int at = 0;
  int limiting = 0;         // frames of the window that need a gain under 1
  float ease = 1.0f;        // the least required gain, eased back up
  double sum = kLookahead;  // of `eased`
  float gain = 1.0f;
};

}  // namespace quobble
